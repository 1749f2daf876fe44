// "charaCard/unlockLevel": raises an owned card's level cap to the next one its rank allows,
// for that cap's price in coins, both the store's own. At the rank's last cap, at the highest
// level or short of coins it refuses and charges nothing.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/card_details.h"
#include "tools/localserver/handlers/card_masters.h"

namespace localserver {
namespace {

void CharaCardUnlockLevel(Call& call) {
    Player& player = *call.player;
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    const Json::JsonObject* master = CharaCardMaster(call.fixtures, id);
    CardStore store = ReadCardStore(player, call.fixtures);
    const auto owned = store.charaCards.find(id);
    if (master == nullptr || owned == store.charaCards.end()) {
        call.Fail("badRequest");
        return;
    }
    OwnedCharaCard& card = owned->second;
    const CharaCardLevel level = ReadCharaCardLevel(*master, card);
    if (!level.CanRise()) {
        call.Fail("levelCapMax");
        return;
    }
    Json::JsonObject before = CharaCardUserInfo({call.fixtures, store}, *master, id, card, false);
    if (!player.PayCoins(level.price)) {
        call.Fail("coinShort");
        return;
    }
    card.capRaises += 1;
    WriteCardStore(player, store);
    Put(call.response, "beforeData", Object(std::move(before)));
    Put(call.response, "afterData",
        Object(CharaCardUserInfo({call.fixtures, store}, *master, id, card, false)));
}

const RegisterHandler charaCardUnlockLevelHandler("charaCard/unlockLevel", Session::Needed,
                                                  &CharaCardUnlockLevel);

}  // namespace
}  // namespace localserver
