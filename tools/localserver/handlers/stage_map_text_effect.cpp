// "stageMap/textEffect": a stage's clear text again, for its replay; only for a stage the
// player's own record holds cleared, so that the replay tells no story ahead of the play.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/handlers/stage_text_effects.h"

namespace localserver {
namespace {

void StageMapTextEffect(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const std::string stageId = TextAt(call.body, "stageId").value_or("");
    for (const StageRecord& record : StageRecords(call.fixtures, *call.player, stagemapId)) {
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
