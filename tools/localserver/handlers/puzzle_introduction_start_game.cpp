// "puzzle/introduction/startGame": opens the tutorial play of the first-run introduction, on the
// starter deck, with the introduction's target as its condition. Only a player who has chosen a
// name and not yet gone past the tutorial's result may start it.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/introduction_data.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

constexpr std::int64_t kTutorialSeconds = 60;

void PuzzleIntroductionStartGame(Call& call) {
    const IntroductionProgress progress = call.player->introductionProgress;
    const Json::JsonObject* answer = ObjectAt(call.fixtures.puzzle, "startAnswer");
    if (progress < IntroductionProgress::name_inputed ||
        progress > IntroductionProgress::puzzle_cleared || answer == nullptr) {
        call.Fail("badRequest");
        return;
    }
    call.response = *answer;
    Put(call.response, "chestList", Json::JsonValue(Json::JsonArray{}));
    Put(call.response, "puzzleSecond", Integer(kTutorialSeconds));
    Put(call.response, "conditionScore",
        Integer(IntegerAt(IntroductionData(call), "clearScore").value_or(0)));
}

const RegisterHandler registered("puzzle/introduction/startGame", Session::Needed,
                                 &PuzzleIntroductionStartGame);

}  // namespace
}  // namespace localserver
