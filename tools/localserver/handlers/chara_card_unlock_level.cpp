// "charaCard/unlockLevel": raises a party card's level cap to the next one for its price in
// coins, both the server's own; a cap that can rise no more or a short balance changes
// nothing.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/chara_card_level.h"

namespace localserver {
namespace {

void CharaCardUnlockLevel(Call& call) {
    Player& player = *call.player;
    const Json::JsonObject& puzzle = call.fixtures.puzzle;
    const std::string id = TextAt(call.body, "charaCardId").value_or("");
    if (!PartyCardBaseScore(puzzle, id)) {
        call.Fail("badRequest");
        return;
    }
    const CardLevelCap cap = ReadCardLevelCap(player, puzzle, id);
    if (!cap.CanRise()) {
        call.Fail("levelCapMax");
        return;
    }
    Json::JsonObject before = CardUserInfo(player, puzzle, id);
    if (!player.PayCoins(cap.price)) {
        call.Fail("coinShort");
        return;
    }
    RaiseCardLevelCap(player, puzzle, id);
    Put(call.response, "beforeData", Object(std::move(before)));
    Put(call.response, "afterData", Object(CardUserInfo(player, puzzle, id)));
}

const RegisterHandler registered("charaCard/unlockLevel", Session::Needed, &CharaCardUnlockLevel);

}  // namespace
}  // namespace localserver
