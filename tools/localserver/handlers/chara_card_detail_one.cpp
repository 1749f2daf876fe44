// "charaCard/detail/one": a party card's record with the player's data of it, its level cap
// and what raising the cap costs (chara_card_level.h). A card outside the party is refused.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/chara_card_level.h"

namespace localserver {
namespace {

void CharaCardDetailOne(Call& call) {
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    const std::optional<std::int64_t> baseScore = PartyCardBaseScore(call.fixtures.puzzle, id);
    if (!baseScore) {
        call.Fail("badRequest");
        return;
    }
    Json::JsonObject name;
    Put(name, "cardNameMsgId", Text("chara_card_name_" + id));
    Json::JsonObject detail;
    Put(detail, "charaCardId", Text(id));
    Put(detail, "charaCardName", Object(std::move(name)));
    Put(detail, "baseScore", Integer(*baseScore));
    Put(detail, "userInfo", Object(CardUserInfo(*call.player, call.fixtures.puzzle, id)));
    Put(call.response, "detail", Object(std::move(detail)));
}

const RegisterHandler registered("charaCard/detail/one", Session::Needed, &CharaCardDetailOne);

}  // namespace
}  // namespace localserver
