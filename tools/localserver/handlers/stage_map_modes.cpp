/*
 * Finds the normal and hard map of a pair from either id, and reads the player's progress towards
 * opening the hard one. The progress is taken from the normal map's records, so both ids of a pair
 * give the same answer. The star count and target come from stage_map_rewards.cpp, which itself
 * calls ModesOf for its info record; the two helpers used here must not call back into ModesOf.
 */
#include "tools/localserver/handlers/stage_map_modes.h"

#include <vector>

#include "tools/localserver/handlers/stage_map_rewards.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/json_fields.h"

namespace localserver {
namespace {

// The normal map whose icon names `hardStagemapId` as its hard map; empty for none.
std::string NormalMapOf(const Fixtures& fixtures, std::string_view hardStagemapId) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(fixtures.areaMap, "stageMaps"))) {
        const Json::JsonObject* icon = value.As<Json::JsonObject>();
        // Without the check for an empty id, an icon whose `hardStageMapId` is an empty text would
        // match it and pass for its normal map.
        if (icon != nullptr && !hardStagemapId.empty() &&
            TextAt(*icon, "hardStageMapId") == hardStagemapId) {
            return TextAt(*icon, "stageMapId").value_or("");
        }
    }
    return "";
}

// Empty both when no icon has this map and when its icon names no hard map; HasHardMode reads
// either as no hard mode.
std::string HardMapOf(const Fixtures& fixtures, std::string_view normalStagemapId) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(fixtures.areaMap, "stageMaps"))) {
        const Json::JsonObject* icon = value.As<Json::JsonObject>();
        if (icon != nullptr && TextAt(*icon, "stageMapId") == normalStagemapId) {
            return TextAt(*icon, "hardStageMapId").value_or("");
        }
    }
    return "";
}

}  // namespace

bool IsHardStageMap(const Fixtures& fixtures, std::string_view stagemapId) {
    return !NormalMapOf(fixtures, stagemapId).empty();
}

StageMapModes ModesOf(const Fixtures& fixtures, const Player& player, std::string_view stagemapId) {
    StageMapModes modes;
    // The id is tried as a hard map first. If an icon pairs "a" with "b", asking for "b" finds "a"
    // as its normal map, while asking for "a" finds none, so "a" is the normal map itself and
    // HardMapOf gives "b".
    const std::string normal = NormalMapOf(fixtures, stagemapId);
    modes.normalStagemapId = normal.empty() ? std::string(stagemapId) : normal;
    modes.hardStagemapId =
        normal.empty() ? HardMapOf(fixtures, stagemapId) : std::string(stagemapId);
    if (!modes.HasHardMode()) {
        return modes;
    }
    const std::vector<StageRecord> records = StageRecords(fixtures, player, modes.normalStagemapId);
    modes.isNormalCleared = IsMapCleared(records);
    modes.stars = CountMapStars(records).now;
    // Without a star target only the clear is asked for.
    modes.neededStars = HardOpenStarCount(fixtures, modes.normalStagemapId);
    return modes;
}

}  // namespace localserver
