// "puzzle/retireGame": the player gives the open play up; it ends without a result, and a
// finish or continue after it is refused.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_play.h"

namespace localserver {
namespace {

void PuzzleRetireGame(Call& call) {
    if (OpenPuzzlePlay(*call.player) == nullptr) {
        call.Fail("puzzlePlayClosed");
        return;
    }
    ClosePuzzlePlay(*call.player);
}

const RegisterHandler puzzleRetireGameHandler("puzzle/retireGame", Session::Needed,
                                              &PuzzleRetireGame);

}  // namespace
}  // namespace localserver
