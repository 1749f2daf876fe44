// "puzzle/continueGame": the open play's one continue. The price is the stage's, charged
// here from the player's gems (free ones first); the client's own balance check is only a
// courtesy.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_play.h"

namespace localserver {
namespace {

void PuzzleContinueGame(Call& call) {
    Player& player = *call.player;
    const Json::JsonObject* open = OpenPuzzlePlay(player);
    if (open == nullptr) {
        call.Fail("puzzlePlayClosed");
        return;
    }
    const Json::JsonValue* continued = open->Find("continued");
    const Json::JsonObject* stage =
        PuzzleStage(call.fixtures, TextAt(*open, "stagemapId").value_or(""),
                    TextAt(*open, "stageId").value_or(""));
    if (stage == nullptr ||
        (continued != nullptr && continued->As<bool>() && *continued->As<bool>())) {
        call.Fail("badRequest");
        return;
    }
    const std::int64_t price =
        std::max<std::int64_t>(IntegerAt(*stage, "continueGem").value_or(0), 0);
    if (player.freeFuboGem + player.paidFuboGem < price) {
        call.Fail("gemShort");
        return;
    }
    const std::int64_t fromFree = std::min(player.freeFuboGem, price);
    player.freeFuboGem -= fromFree;
    player.paidFuboGem -= price - fromFree;
    Json::JsonObject play = *open;
    Put(play, "continued", Flag(true));
    SetOpenPuzzlePlay(player, std::move(play));
}

const RegisterHandler registered("puzzle/continueGame", Session::Needed, &PuzzleContinueGame);

}  // namespace
}  // namespace localserver
