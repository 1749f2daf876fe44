// "stagechara/finishGame": the open character-stage play's result, held against the play the
// server opened and the time it has run, like a stage-map finish; an accepted finish ends the play,
// pays its coins and experience, keeps the card's high score, and counts the play toward the
// missions of the card's open masses (stagechara_board.h).
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/stagechara_board.h"
#include "tools/localserver/handlers/stagechara_play.h"

namespace localserver {
namespace {

// Every refusal comes before ClosePuzzlePlay, so a refused call pays nothing and leaves the play
// for another finish; from that call on, the steps change the player and none of them can fail the
// call.
void StagecharaFinishGame(Call& call) {
    Player& player = *call.player;
    const Json::JsonObject* open = OpenPuzzlePlay(player);
    if (open == nullptr) {
        call.Fail("puzzlePlayClosed");
        return;
    }
    const std::string charaCardId = TextAt(call.body, "charaCardId").value_or("");
    const Json::JsonObject* card = StagecharaCard(call.fixtures, charaCardId);
    const Json::JsonObject* stagechara = ObjectAt(call.fixtures.puzzle, "stagechara");
    const Json::JsonObject* bounds = ObjectAt(call.fixtures.puzzle, "resultBounds");
    // The open play must itself be a character-stage play of the card named in the body. A play of
    // another kind, or one opened for another card, is refused here before its result is checked.
    if (card == nullptr || stagechara == nullptr || bounds == nullptr ||
        !IsStagecharaPlay(*open, charaCardId)) {
        call.Fail("badRequest");
        return;
    }
    const CheckedResult checked = CheckPuzzleResult(call.body, *open, *bounds, call.now);
    if (checked.refusal) {
        call.Fail("puzzleResultRefused");
        return;
    }
    // Closed before anything is paid, so the same finish sent again meets no open play and is not
    // paid twice. `open` came from the player's state and must not be used below this point.
    ClosePuzzlePlay(player);

    const std::int64_t score = checked.result.score;
    const std::int64_t coin = checked.result.coin;
    const std::int64_t exp = IntegerAt(*stagechara, "playerExp").value_or(0);
    Json::JsonObject highScores = ObjectAt(player.belongings, "stagecharaHighScores")
                                      ? *ObjectAt(player.belongings, "stagecharaHighScores")
                                      : Json::JsonObject{};
    const std::int64_t highScore = IntegerAt(highScores, charaCardId).value_or(0);
    // Strictly greater: with 5000 stored, another 5000 is no record and writes nothing, while 5001
    // replaces it. A card without an entry counts as 0, so a first score of 0 is no record either.
    const bool isNewRecord = score > highScore;
    if (isNewRecord) {
        Put(highScores, charaCardId, Integer(score));
        Put(player.belongings, "stagecharaHighScores", Object(highScores));
    }
    PayPlayCoins(player, coin);
    ApplyStagecharaPlay(player, call.fixtures, *card, call.body, checked.result, call.now);
    player.nowExp += exp;

    Put(call.response, "charaId", Text(TextAt(*card, "charaId").value_or("")));
    Put(call.response, "charaCardId", Text(charaCardId));
    Put(call.response, "score", Integer(score));
    Put(call.response, "scoreBonus", Integer(0));
    // `highScore` still holds the value from before this play, so the larger of the two is the
    // best with this play included.
    Put(call.response, "highScore", Integer(std::max(score, highScore)));
    Put(call.response, "isNewRecord", Flag(isNewRecord));
    Put(call.response, "getCoinCount", Integer(coin));
    Put(call.response, "getPlayerExp", Integer(exp));
    Put(call.response, "playerLevel", Integer(player.level));
}

const RegisterHandler stagecharaFinishGameHandler("stagechara/finishGame", Session::Needed,
                                                  &StagecharaFinishGame);

}  // namespace
}  // namespace localserver
