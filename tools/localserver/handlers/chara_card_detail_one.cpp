// "charaCard/detail/one": one chara card's record from the masters with the player's part of
// it. `requireOptions` add the stage-map bonuses, the collection profile and the voice list;
// `include_unowned` answers a card the player lacks without the user part, else such a card is
// refused.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"

namespace localserver {
namespace {

bool Requires(const Json::JsonObject& body, std::string_view option) {
    const Json::JsonArray* options = ArrayAt(body, "requireOptions");
    return options != nullptr &&
           std::any_of(options->begin(), options->end(), [option](const Json::JsonValue& value) {
               return value.As<std::string>() != nullptr && *value.As<std::string>() == option;
           });
}

void CharaCardDetailOne(Call& call) {
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    const Json::JsonObject* master = CharaCardMaster(call.fixtures, id);
    const CardStore store = ReadCardStore(*call.player, call.fixtures);
    const auto owned = store.charaCards.find(id);
    const bool isOwned = owned != store.charaCards.end();
    if (master == nullptr || (!isOwned && !Requires(call.body, "include_unowned"))) {
        call.Fail("badRequest");
        return;
    }
    const CharaCardDetailOptions options{Requires(call.body, "stagemap_bonus_info"),
                                         Requires(call.body, "collection_profile"),
                                         Requires(call.body, "collection_voice")};
    Put(call.response, "detail",
        Object(CharaCardDetail({call.fixtures, store}, *master, id,
                               isOwned ? &owned->second : nullptr, options)));
}

const RegisterHandler charaCardDetailOneHandler("charaCard/detail/one", Session::Needed,
                                                &CharaCardDetailOne);

}  // namespace
}  // namespace localserver
