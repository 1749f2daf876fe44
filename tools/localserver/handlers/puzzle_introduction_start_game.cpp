// "puzzle/introduction/startGame": opens the tutorial play of the first-run introduction, on the
// starter deck, with the introduction's target as its condition. Only a player who has chosen a
// name and not yet gone past the tutorial's result may start it; the open play is recorded
// with its start time, so that only a started tutorial can be saved as cleared, with a score
// the time since its start allows.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/handlers/play_result.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

void PuzzleIntroductionStartGame(Call& call) {
    const IntroductionProgress progress = call.player->introductionProgress;
    const Json::JsonObject* answer = ObjectAt(call.fixtures.puzzle, "startAnswer");
    const Json::JsonObject* play = ObjectAt(call.fixtures.introduction, "tutorialPlay");
    if (progress < IntroductionProgress::name_inputed ||
        progress > IntroductionProgress::puzzle_cleared || answer == nullptr || play == nullptr) {
        call.Fail("badRequest");
        return;
    }
    call.response = *answer;
    // The tutorial plays the deck's characters alone.
    for (const char* key : {"sceneCardData1", "sceneCardData2"}) {
        std::erase_if(call.response.members,
                      [key](const auto& member) { return member.first == key; });
    }
    Put(call.response, "chestList", Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "puzzleSecond", Integer(IntegerAt(*play, "puzzleSecond").value_or(0)));
    Put(call.response, "conditionScore",
        Integer(IntegerAt(IntroductionData(call), "clearScore").value_or(0)));

    // A newer start replaces a tutorial play the client never ended.
    Json::JsonObject open;
    Put(open, "kind", Text("introduction"));
    StartPlayClock(open, call.now,
                   IntegerAt(*play, "puzzleSecond").value_or(0) +
                       IntegerAt(*answer, "puzzleExtTime").value_or(0));
    SetOpenPuzzlePlay(*call.player, std::move(open));
}

const RegisterHandler puzzleIntroductionStartGameHandler("puzzle/introduction/startGame",
                                                         Session::Needed,
                                                         &PuzzleIntroductionStartGame);

}  // namespace
}  // namespace localserver
