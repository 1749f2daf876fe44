// "puzzle/continueGame": the open play's one continue. The price is the stage's, charged
// here from the player's gems (free ones first); the client's own balance check is only a
// courtesy. The play's clock runs on for the stage's continue time.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/play_result.h"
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
    if (!player.PayGems(IntegerAt(*stage, "continueGem").value_or(0))) {
        call.Fail("gemShort");
        return;
    }
    Json::JsonObject play = *open;
    Put(play, "continued", Flag(true));
    AddPlaySeconds(play, IntegerAt(*stage, "continueTime").value_or(0));
    SetOpenPuzzlePlay(player, std::move(play));
}

const RegisterHandler puzzleContinueGameHandler("puzzle/continueGame", Session::Needed,
                                                &PuzzleContinueGame);

}  // namespace
}  // namespace localserver
