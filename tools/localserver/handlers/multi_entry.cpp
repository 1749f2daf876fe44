// "multi/entry": the entry data of a multiplayer play and a short-lived token for the player,
// which the multiplayer endpoint takes in place of the session token.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr std::int64_t kDefaultTokenSeconds = 600;

void MultiEntry(Call& call) {
    const Json::JsonObject* entry = ObjectAt(call.fixtures.multiplayerRoom, "entry");
    if (entry == nullptr || call.multiplayer == nullptr) {
        call.Fail("badRequest");
        return;
    }
    const Json::JsonObject* rules = ObjectAt(call.fixtures.multiplayerRoom, "rules");
    const std::int64_t seconds =
        rules != nullptr ? IntegerAt(*rules, "entryTokenSeconds").value_or(kDefaultTokenSeconds)
                         : kDefaultTokenSeconds;
    const std::string token =
        call.multiplayer->IssueEntry(call.player->userNo, call.now + seconds * 1000);
    call.response = *entry;
    std::erase_if(call.response.members,
                  [](const auto& member) { return member.first == "charaCardId"; });
    Put(call.response, "token", Text(token));
}

const RegisterHandler multiEntryHandler("multi/entry", Session::Needed, &MultiEntry);

}  // namespace
}  // namespace localserver
