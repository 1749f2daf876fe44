// "stageMap/textEffect": a stage's clear text again, for its replay; only for a stage the
// player's own record holds cleared, so that the replay tells no story ahead of the play. A
// normal map's own opening and ending, which the client adds to its road, answer too: the
// opening always, the ending once the map is cleared; their texts are the map's fixture's
// `viewerStages` entries' `clearTextEffect`.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stage_map_modes.h"
#include "tools/localserver/handlers/stage_map_rewards.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/handlers/stage_text_effects.h"

namespace localserver {
namespace {

void ViewerTextEffect(Call& call, const std::vector<StageRecord>& records,
                      const std::string& stagemapId, const std::string& stageId) {
    if (records.empty() || IsHardStageMap(call.fixtures, stagemapId)) {
        call.Fail("badRequest");
        return;
    }
    if (stageId == "ending" && !IsMapCleared(records)) {
        call.Fail("stageNotCleared");
        return;
    }
    const Json::JsonObject* map = StageMapFixture(call.fixtures, stagemapId);
    const Json::JsonObject* viewers = map != nullptr ? ObjectAt(*map, "viewerStages") : nullptr;
    const Json::JsonObject* viewer = viewers != nullptr ? ObjectAt(*viewers, stageId) : nullptr;
    if (viewer == nullptr) {
        return;
    }
    if (std::optional<Json::JsonObject> effect =
            StageClearTextEffect(*viewer, stagemapId, stageId)) {
        Put(call.response, "stageClearTextEffect", Object(std::move(*effect)));
    }
}

void StageMapTextEffect(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const std::string stageId = TextAt(call.body, "stageId").value_or("");
    const std::vector<StageRecord> records = StageRecords(call.fixtures, *call.player, stagemapId);
    if (stageId == "opening" || stageId == "ending") {
        ViewerTextEffect(call, records, stagemapId, stageId);
        return;
    }
    for (const StageRecord& record : records) {
        if (record.stageId != stageId) {
            continue;
        }
        if (!record.isCleared) {
            call.Fail("stageNotCleared");
            return;
        }
        if (std::optional<Json::JsonObject> effect =
                StageClearTextEffect(*record.stage, stagemapId, stageId)) {
            Put(call.response, "stageClearTextEffect", Object(std::move(*effect)));
        }
        return;
    }
    call.Fail("badRequest");
}

const RegisterHandler stageMapTextEffectHandler("stageMap/textEffect", Session::Needed,
                                                &StageMapTextEffect);

}  // namespace
}  // namespace localserver
