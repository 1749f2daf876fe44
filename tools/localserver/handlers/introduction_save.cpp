// "introduction/save": the introduction moves on; with "name_inputed" the player's name is
// set, with "puzzle_cleared" the score of the introduction play. Progress moves only by its
// steps: the tutorial's clear only ends a started tutorial play, with a score that play can
// have, and the download's start and end each follow the step before.
#include <algorithm>

#include "src/Common/Json/EnumNames.h"
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

std::size_t CharacterCount(std::string_view utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool ContainsNgWord(const Call& call, std::string_view name) {
    const Json::JsonValue* words = call.fixtures.introduction.Find("ngWords");
    const Json::JsonArray* list = words != nullptr ? words->As<Json::JsonArray>() : nullptr;
    if (list == nullptr) {
        return false;
    }
    return std::any_of(list->begin(), list->end(), [name](const Json::JsonValue& word) {
        const std::string* text = word.As<std::string>();
        return text != nullptr && !text->empty() && name.find(*text) != std::string_view::npos;
    });
}

// The most a tutorial play can score. Its restarts come only while the target is unmet, so the
// last one starts below the target and adds at most one whole time of erasures at the best
// score an erased size gives.
std::int64_t TutorialScoreBound(const Call& call) {
    const Json::JsonObject* play = ObjectAt(call.fixtures.introduction, "tutorialPlay");
    const Json::JsonObject* bounds = ObjectAt(call.fixtures.puzzle, "resultBounds");
    if (play == nullptr || bounds == nullptr) {
        return 0;
    }
    const std::int64_t seconds = IntegerAt(*play, "puzzleSecond").value_or(0);
    const std::int64_t erased = IntegerAt(*play, "erasedPerSecondMax").value_or(0);
    const std::int64_t perSize = IntegerAt(*bounds, "blockScoreMax").value_or(0);
    const std::int64_t target = IntegerAt(IntroductionData(call), "clearScore").value_or(0);
    return target + seconds * erased * perSize;
}

// Why the tutorial's clear cannot be saved now, or none when it can.
std::optional<std::string> TutorialClearRefusal(const Call& call) {
    const Json::JsonObject* open = OpenPuzzlePlay(*call.player);
    if (open == nullptr || TextAt(*open, "kind") != "introduction") {
        return "puzzlePlayClosed";
    }
    const std::int64_t score = IntegerAt(call.body, "puzzleResultScore").value_or(-1);
    if (score < 0 || score > TutorialScoreBound(call)) {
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
        const auto maxLength =
            IntegerAt(call.fixtures.introduction, "nickNameMaxLength").value_or(10);
        const bool ngWord = ContainsNgWord(call, name);
        const bool success =
            !name.empty() && !ngWord && CharacterCount(name) <= static_cast<std::size_t>(maxLength);
        if (success) {
            player.nickName = name;
        }
        advance = success;
        Json::JsonObject result;
        Put(result, "success", Flag(success));
        Put(result, "containsNgWord", Flag(ngWord));
        Put(call.response, "changeNameResult", Object(std::move(result)));
    }
    // The introduction only moves forward, so a late re-send cannot undo a step.
    if (advance && *progress > player.introductionProgress) {
        player.introductionProgress = *progress;
    }
    Put(call.response, "introductionData", Object(IntroductionData(call)));
}

const RegisterHandler registered("introduction/save", Session::Needed, &IntroductionSave);

}  // namespace
}  // namespace localserver
