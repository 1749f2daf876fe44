// "stage/info": the setup of one stage-map stage for the player (puzzle_setup_data.h), of a
// stage the player's record opens only.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_setup_data.h"
#include "tools/localserver/handlers/stage_opens.h"

namespace localserver {
namespace {

void StageInfo(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const std::string stageId = TextAt(call.body, "stageId").value_or("");
    std::optional<Json::JsonObject> data = PuzzleSetupData(call, stagemapId, stageId);
    if (!data) {
        call.Fail("badRequest");
        return;
    }
    if (!IsStageOpen(call.fixtures, *call.player, stagemapId, stageId)) {
        call.Fail("stageLocked");
        return;
    }
    Put(call.response, "puzzleSetupData", Object(std::move(*data)));
}

const RegisterHandler stageInfoHandler("stage/info", Session::Needed, &StageInfo);

}  // namespace
}  // namespace localserver
