#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/call.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// A stage map's own fixture (puzzle.json `stageMaps`): its part and name message ids, the rewards
// of its clear
// (`clearRewardList`, item records), of its star counts (`starRewardList`: `starCount`,
// `itemData`), and the bonus characters and scene cards shown in its info popup.

// The map's own fixture; null for a map it does not hold.
const Json::JsonObject* StageMapFixture(const Fixtures& fixtures, std::string_view stagemapId);

// The map's name message id from its fixture, empty without one: the stages' own map name is
// a text to show, never an id.
std::string StageMapNameMsgId(const Fixtures& fixtures, std::string_view stagemapId);

// The stars the normal map's record must hold for its hard map to open (`hardOpenStarCount`,
// none without one).
std::int64_t HardOpenStarCount(const Fixtures& fixtures, std::string_view stagemapId);

// The stars the record holds on the map, and the most it can hold.
struct MapStars {
    std::int64_t now = 0;
    std::int64_t max = 0;
};
MapStars CountMapStars(const std::vector<StageRecord>& records);

// The map's info as its popup shows it, the clear rewards marked got once they are paid; a
// normal map with a hard map shows the hard tab with its two conditions.
Json::JsonObject StageMapInfoRecord(const Fixtures& fixtures, const Player& player,
                                    std::string_view stagemapId, MapStars stars);

// What the map pays now and lists in `clearInfoData`, once: each star reward whose count the
// map's stars passed since `toldStars`, and the clear rewards when `isNewClear` (remembered
// in the belongings, `stageMapClearPaid`). Wallet kinds are credited, other kinds go to the
// present box.
Json::JsonObject PayStageMapRewards(Call& call, std::string_view stagemapId, MapStars stars,
                                    std::int64_t toldStars, bool isNewClear);

}  // namespace localserver
