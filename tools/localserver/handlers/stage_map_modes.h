#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/localserver/call.h"

namespace localserver {

// A normal map and its hard map: the pair is area_map.json's `hardStageMapId` of the normal
// map's icon. The hard map opens once both conditions hold on the player's own record: the
// normal map is cleared, and its stars reach the normal map's `hardOpenStarCount`
// (puzzle.json `stageMaps`).
struct StageMapModes {
    std::string normalStagemapId;
    // Empty: the map has no hard mode.
    std::string hardStagemapId;
    bool isNormalCleared = false;
    std::int64_t stars = 0;
    std::int64_t neededStars = 0;

    bool HasHardMode() const { return !hardStagemapId.empty(); }
    bool IsHardOpen() const { return HasHardMode() && isNormalCleared && stars >= neededStars; }
};

// The pair the map belongs to, as either of its two maps; a map outside any pair is its own
// normal map without a hard mode.
StageMapModes ModesOf(const Fixtures& fixtures, const Player& player, std::string_view stagemapId);

// Whether the map is the hard map of a pair.
bool IsHardStageMap(const Fixtures& fixtures, std::string_view stagemapId);

}  // namespace localserver
