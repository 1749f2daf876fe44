// "stageMap/infoPopup": the map's info (stage_map_rewards.h) for its popup, from the player's
// own record.
#include "tools/localserver/handler_registry.h"
#include "tools/localserver/handlers/stage_map_rewards.h"
#include "tools/localserver/handlers/stage_opens.h"

namespace localserver {
namespace {

// Answers the record that "stageMap/info" gives only on a first visit, here on each call, without
// paying rewards or marking anything seen. The stage records serve twice: an empty list refuses
// the request, and otherwise the stars are counted from them.
void StageMapInfoPopup(Call& call) {
    const std::string stagemapId = TextAt(call.body, "stagemapId").value_or("");
    const std::vector<StageRecord> records = StageRecords(call.fixtures, *call.player, stagemapId);
    if (records.empty()) {
        call.Fail("badRequest");
        return;
    }
    Put(call.response, "stagemapInfoPopupData",
        Object(
            StageMapInfoRecord(call.fixtures, *call.player, stagemapId, CountMapStars(records))));
}

const RegisterHandler stageMapInfoPopupHandler("stageMap/infoPopup", Session::Needed, &StageMapInfoPopup);

}  // namespace
}  // namespace localserver
