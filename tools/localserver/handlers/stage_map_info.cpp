// "stageMap/info": a stage map of content/server/puzzle.json with the player's clears; the
// current stage is the first one not cleared yet (the last when all are). A stage named in
// `openPuzzleSetupStageId` brings its setup record, so that its setup popup opens at once; a
// stage the map does not hold brings none.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/puzzle_play.h"
#include "tools/localserver/handlers/puzzle_setup_data.h"

namespace localserver {
namespace {

void StageMapInfo(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const Json::JsonArray* stages = ArrayAt(call.fixtures.puzzle, "stages");
    const Json::JsonObject* cleared = PuzzleStagesCleared(*call.player);
    Json::JsonArray stageDataList;
    std::string stagemapName;
    std::string firstOpenStageId;
    std::string lastStageId;
    for (const Json::JsonValue& value : ItemsOf(stages)) {
        const Json::JsonObject* stage = value.As<Json::JsonObject>();
        if (stage == nullptr || TextAt(*stage, "stagemapId") != stagemapId) {
            continue;
        }
        const std::string stageId = TextAt(*stage, "stageId").value_or("");
        const bool isCleared = cleared != nullptr && cleared->Find(stageId) != nullptr;
        if (firstOpenStageId.empty() && !isCleared) {
            firstOpenStageId = stageId;
        }
        lastStageId = stageId;
        stagemapName = TextAt(*stage, "stagemapName").value_or("");
        stageDataList.push_back(Object(PuzzleStageData(*stage, isCleared, false)));
    }
    if (stageDataList.empty()) {
        call.Fail("badRequest");
        return;
    }
    Put(call.response, "stageMapId", Text(stagemapId));
    Put(call.response, "stageMapNameMsgId", Text(stagemapName));
    Put(call.response, "currentStageId",
        Text(firstOpenStageId.empty() ? lastStageId : firstOpenStageId));
    Put(call.response, "stageDataList", Json::JsonValue(std::move(stageDataList)));
    const std::string openStageId = TextAt(call.body, "openPuzzleSetupStageId").value_or("");
    if (!openStageId.empty()) {
        if (std::optional<Json::JsonObject> setup =
                PuzzleSetupData(call, stagemapId, openStageId)) {
            Put(call.response, "openPuzzleSetupData", Object(std::move(*setup)));
        }
    }
}

const RegisterHandler registered("stageMap/info", Session::Needed, &StageMapInfo);

}  // namespace
}  // namespace localserver
