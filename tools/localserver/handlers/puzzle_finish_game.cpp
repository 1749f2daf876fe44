// "puzzle/finishGame": the open play's result. Every reported value is held against the play
// the server opened, and the time it has run, before anything is counted; an accepted finish
// ends the play, pays its coins and experience (with the levels it passes and their rewards),
// and keeps the stage's clear (by its clear challenge), its cumulative challenges and the
// stage's, the player's, the main card's and the rankings' high scores, all from the checked
// figures. A first clear keeps whether its play used items, which the player's friends see.
#include <algorithm>

#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/play_records.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_result_growth.h"
#include "tools/localserver/handlers/puzzle_result_rewards.h"
#include "tools/localserver/handlers/ranking_standing.h"
#include "tools/localserver/handlers/saturating.h"
#include "tools/localserver/handlers/stage_challenges.h"
#include "tools/localserver/handlers/stage_friends.h"
#include "tools/localserver/handlers/stage_map_rewards.h"
#include "tools/localserver/mission_periods.h"

namespace localserver {
namespace {

// Only the key's presence counts, not its value; a null list holds nothing.
bool Contains(const Json::JsonObject* list, std::string_view key) {
    return list != nullptr && list->Find(key) != nullptr;
}

// Runs in three stages: the refusals, which leave the player untouched and the play open, then the
// changes to the player, then the answer. A new refusal belongs before ClosePuzzlePlay, or a
// refused call would already have used up the play.
void PuzzleFinishGame(Call& call) {
    Player& player = *call.player;
    const Json::JsonObject* open = OpenPuzzlePlay(player);
    if (open == nullptr) {
        call.Fail("puzzlePlayClosed");
        return;
    }
    // Copied into strings because they are needed long after the open play they come from is
    // erased. A play opened by the introduction records no stage ids, so they fall back to empty
    // text here.
    const std::string stagemapId = TextAt(*open, "stagemapId").value_or("");
    const std::string stageId = TextAt(*open, "stageId").value_or("");
    const std::int64_t deckNo = IntegerAt(*open, "deckNo").value_or(0);
    const Json::JsonObject* stage = PuzzleStage(call.fixtures, stagemapId, stageId);
    const Json::JsonObject* bounds = ObjectAt(call.fixtures.puzzle, "resultBounds");
    // The stage is looked up by the recorded ids, and the body must name the same one; its ids
    // never choose the stage.
    if (stage == nullptr || bounds == nullptr ||
        TextAt(call.body, "stagemapId").value_or("") != stagemapId ||
        TextAt(call.body, "stageId").value_or("") != stageId) {
        call.Fail("badRequest");
        return;
    }
    const CheckedResult checked = CheckPuzzleResult(call.body, *open, *bounds, call.now);
    if (checked.refusal) {
        call.Fail("puzzleResultRefused");
        return;
    }
    // The time and the items must be read before the play is closed, since open points into the
    // player's belongings.
    const double playedSeconds = PlayedSeconds(*open, call.now, *bounds);
    const Json::JsonArray* items = ArrayAt(*open, "items");
    const bool isItemUsed = items != nullptr && !items->empty();
    // Closing before anything is paid makes a repeated finish fail with puzzlePlayClosed instead
    // of paying twice. From here on open and items must not be used.
    ClosePuzzlePlay(player);

    const PlayResult& play = checked.result;
    const std::int64_t score = play.score;
    const std::int64_t coin = play.coin;
    const std::int64_t exp = IntegerAt(*stage, "playerExp").value_or(0);
    const bool isClear = IsStageClear(*stage, play);
    // A working copy, empty for a player without any clear yet; it reaches the belongings only
    // through the Put below.
    Json::JsonObject cleared =
        PuzzleStagesCleared(player) ? *PuzzleStagesCleared(player) : Json::JsonObject{};
    // Taken before this clear is added, because the answer needs the earlier state to tell a first
    // clear from a repeated one.
    const bool wasCleared = Contains(&cleared, stageId);
    if (isClear && !wasCleared) {
        Put(cleared, stageId, Flag(true));
        Put(player.belongings, "puzzleStagesCleared", Object(cleared));
        KeepClearItemUse(player, stageId, isItemUsed);
    }
    Json::JsonObject highScores = ObjectAt(player.belongings, "puzzleHighScores")
                                      ? *ObjectAt(player.belongings, "puzzleHighScores")
                                      : Json::JsonObject{};
    // The best before this play. Only a higher score is a record: against 5000, another 5000
    // changes nothing and 5001 is stored. A first play scoring 0 is no record either.
    const std::int64_t highScore = IntegerAt(highScores, stageId).value_or(0);
    const bool isNewRecord = score > highScore;
    if (isNewRecord) {
        Put(highScores, stageId, Integer(score));
        Put(player.belongings, "puzzleHighScores", Object(highScores));
    }
    RecordPlayForPeriods(player, stageId, score, isClear, call.now);
    // Every finished play's score adds to the stage's total, which can open a stage.
    Json::JsonObject totals = ObjectAt(player.belongings, "puzzleTotalScores")
                                  ? *ObjectAt(player.belongings, "puzzleTotalScores")
                                  : Json::JsonObject{};
    // Saturating, so a total that grows over many plays stops at the limit instead of overflowing.
    Put(totals, stageId, Integer(SaturatingAdd(IntegerAt(totals, stageId).value_or(0), score)));
    Put(player.belongings, "puzzleTotalScores", Object(std::move(totals)));
    PayPlayCoins(player, coin);
    // Holds a value only when there is a level reward to answer; the player's level is read
    // further down, after this call.
    const std::optional<Json::JsonObject> levelReward =
        GrowPlayerLevel(player, call.fixtures.puzzle, exp);
    const bool isNewPlayerHighScore = KeepBestScore(player, "playerHighScore", "score", score);
    // One bundle of the play's figures, shared by the kept record and the ranking details so that
    // both describe the same play.
    const FinishedPlay finished{call.body, *stage, play, playedSeconds, deckNo, exp, call.now};
    KeepPlayRecord(player, call.fixtures, finished);
    // Must come before the use points, which take the main card from this list. The list is empty
    // when the deck has no playable card or the card's master is gone.
    Json::JsonArray members = GrowDeckMembers(player, call.fixtures, deckNo);
    const std::string mainCard =
        members.empty() || !members.front().As<Json::JsonObject>()
            ? std::string()
            : TextAt(*members.front().As<Json::JsonObject>(), "charaCardId").value_or("");
    // Without a main card there is no key to keep a score under, so the call is skipped and the
    // flag stays false.
    const bool isNewCharaCardHighScore =
        !mainCard.empty() && KeepBestScore(player, "charaCardHighScores", mainCard, score);
    RankingResult ranking = RankStagePlay(player, call.fixtures.puzzle, stageId, score);
    KeepRankedFinish(call, stageId, score, PlayDetails(player, call.fixtures, finished));

    Put(call.response, "stagemapId", Text(stagemapId));
    Put(call.response, "stagemapName", Text(StageMapNameMsgId(call.fixtures, stagemapId)));
    // The stage counts as cleared if it was cleared now or earlier, but as newly cleared only the
    // first time: failing a stage cleared before gives true and false.
    Put(call.response, "stageData",
        Object(PuzzleStageData(*stage, isClear || wasCleared, isClear && !wasCleared)));
    Put(call.response, "isClear", Flag(isClear));
    Put(call.response, "score", Integer(score));
    Put(call.response, "scoreBonus", Integer(0));
    // highScore still holds the old best, so the larger of the two is the current one: 900 before
    // and 1200 now gives 1200, 700 now gives 900.
    Put(call.response, "highScore", Integer(std::max(score, highScore)));
    Put(call.response, "isNewRecord", Flag(isNewRecord));
    Put(call.response, "isNewPlayerHighScore", Flag(isNewPlayerHighScore));
    Put(call.response, "isNewCharaCardHighScore", Flag(isNewCharaCardHighScore));
    // The play's checked figure, which can be more than the wallet had room for.
    Put(call.response, "getCoinCount", Integer(coin));
    Put(call.response, "getPlayerExp", Integer(exp));
    // Reads members, so it has to run before the list is moved into the answer below.
    if (auto usePoints = GrowMainCardUsePoints(player, call.fixtures, *stage, members, isClear)) {
        Put(call.response, "charaCardUsePointUpData", Object(std::move(*usePoints)));
    }
    Put(call.response, "partyMemberList", Json::JsonValue(std::move(members)));
    // Also marks the dropped items on the player, so it must run once per finish.
    Put(call.response, "dropItemList", Json::JsonValue(ChestDrops(player, *stage, call.body)));
    Put(call.response, "playerLevel", Integer(player.level));
    // This key and the two ranking lists below are left out, not sent empty, when there is nothing
    // to tell.
    if (levelReward) {
        Put(call.response, "playerLevelupRewardData", Object(*levelReward));
    }
    if (!ranking.rankUpdates.empty()) {
        Put(call.response, "rankingRankUpdateDataList",
            Json::JsonValue(std::move(ranking.rankUpdates)));
    }
    if (!ranking.scoreRewards.empty()) {
        Put(call.response, "rankingScoreRewardDataList",
            Json::JsonValue(std::move(ranking.scoreRewards)));
    }
    Put(call.response, "challengeBonusRate", Integer(0));
    AnswerStageChallenges(call, *stage, play.erased, isClear || wasCleared, isClear && !wasCleared);
}

const RegisterHandler puzzleFinishGameHandler("puzzle/finishGame", Session::Needed,
                                              &PuzzleFinishGame);

}  // namespace
}  // namespace localserver
