// "introduction/save": the introduction moves on; with "name_inputed" the player's name is
// set, with "puzzle_cleared" the score of the introduction play. Progress moves only by its
// steps: the tutorial's clear only ends a started tutorial play, with a score that play can
// have had by then, and the download's start and end each follow the step before.

#include <algorithm>

#include "src/Common/Json/EnumNames.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/handlers/name_rules.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/saturating.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The most a tutorial play can score by `now`. It scores no faster than the board erases
// since its start; its restarts come only while the target is unmet, so the last one starts
// below the target and adds at most one whole time (with the seconds a play runs beyond its
// clock) of erasures.
std::int64_t TutorialScoreBound(const Call& call, const Json::JsonObject& open) {
    const Json::JsonObject* play = ObjectAt(call.fixtures.introduction, "tutorialPlay");
    const Json::JsonObject* bounds = ObjectAt(call.fixtures.puzzle, "resultBounds");
    if (play == nullptr || bounds == nullptr) {
        return 0;
    }
    const std::int64_t erased = IntegerAt(*play, "erasedPerSecondMax").value_or(0);
    const std::int64_t perSize = IntegerAt(*bounds, "blockScoreMax").value_or(0);
    const std::int64_t target = IntegerAt(IntroductionData(call), "clearScore").value_or(0);
    const double wholeTime = static_cast<double>(SaturatingAdd(
        std::max<std::int64_t>(IntegerAt(open, "seconds").value_or(0), 0),
        std::max<std::int64_t>(IntegerAt(*bounds, "playSecondsExtra").value_or(0), 0)));
    return std::min(MostScoreIn(SecondsSinceStart(open, call.now), erased, perSize),
                    SaturatingAdd(target, MostScoreIn(wholeTime, erased, perSize)));
}

// Why the tutorial's clear cannot be saved now, or none when it can.
std::optional<std::string> TutorialClearRefusal(const Call& call) {
    const Json::JsonObject* open = OpenPuzzlePlay(*call.player);
    if (open == nullptr || TextAt(*open, "kind") != "introduction") {
        return "puzzlePlayClosed";
    }
    const std::int64_t score = IntegerAt(call.body, "puzzleResultScore").value_or(-1);
    if (score < 0 || score > TutorialScoreBound(call, *open)) {
        return "puzzleResultRefused";
    }
    return std::nullopt;
}

// The step a save may only follow; none for a save that may come at any time.
std::optional<IntroductionProgress> StepBefore(IntroductionProgress progress) {
    switch (progress) {
        case IntroductionProgress::download_started:
            return IntroductionProgress::puzzle_cleared;
        case IntroductionProgress::download_finished:
            return IntroductionProgress::download_started;
        case IntroductionProgress::completed:
            return IntroductionProgress::download_finished;
        default:
            return std::nullopt;
    }
}

void IntroductionSave(Call& call) {
    const auto progress =
        Json::EnumFromName<IntroductionProgress>(TextAt(call.body, "saveProgress").value_or(""));
    if (!progress) {
        call.Fail("badRequest");
        return;
    }
    Player& player = *call.player;
    const auto before = StepBefore(*progress);
    if (before && player.introductionProgress < *before) {
        call.Fail("badRequest");
        return;
    }
    if (*progress == IntroductionProgress::puzzle_cleared) {
        if (const auto refusal = TutorialClearRefusal(call)) {
            call.Fail(*refusal);
            return;
        }
        ClosePuzzlePlay(player);
        player.puzzleResultScore = IntegerAt(call.body, "puzzleResultScore").value_or(0);
    }
    bool advance = true;
    if (*progress == IntroductionProgress::name_inputed) {
        const std::string name = TextAt(call.body, "playerName").value_or("");
        const NickNameCheck check = CheckNickName(call.fixtures, name);
        if (check.success) {
            player.nickName = name;
        }
        advance = check.success;
        Json::JsonObject result;
        Put(result, "success", Flag(check.success));
        Put(result, "containsNgWord", Flag(check.containsNgWord));
        Put(call.response, "changeNameResult", Object(std::move(result)));
    }
    // The introduction only moves forward, so a late re-send cannot undo a step.
    if (advance && *progress > player.introductionProgress) {
        player.introductionProgress = *progress;
    }
    Put(call.response, "introductionData", Object(IntroductionData(call)));
}

const RegisterHandler introductionSaveHandler("introduction/save", Session::Needed,
                                              &IntroductionSave);

}  // namespace
}  // namespace localserver
