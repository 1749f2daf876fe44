// "stage/info": the setup of one stage-map stage for the player (puzzle_setup_data.h).
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_setup_data.h"

namespace localserver {
namespace {

void StageInfo(Call& call) {
    std::optional<Json::JsonObject> data =
        PuzzleSetupData(call, TextAt(call.body, "stagemapId").value_or(""),
                        TextAt(call.body, "stageId").value_or(""));
    if (!data) {
        call.Fail("badRequest");
        return;
    }
    Put(call.response, "puzzleSetupData", Object(std::move(*data)));
}

const RegisterHandler registered("stage/info", Session::Needed, &StageInfo);

}  // namespace
}  // namespace localserver
