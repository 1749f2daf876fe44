#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// Which stages of a stage map the player's own record opens. A fixture stage names its
// condition in `openType` (the client's StageMaster.OpenType names; `open` without one) and
// `openParameter`; the record is the player's clears, challenge sums, high scores and total
// scores in the belongings. Nothing the client sends takes part.
struct StageRecord {
    const Json::JsonObject* stage = nullptr;
    std::string stageId;
    bool isOpen = false;
    // Secret stages hide until the player has cleared a stage of their map; the rest show.
    bool isShown = true;
    bool isCleared = false;
    std::int64_t stars = 0;
};

// The map's stages in the fixture's order, with what the record makes of each. A hard map
// still locked (stage_map_modes.h) opens none of its stages.
std::vector<StageRecord> StageRecords(const Fixtures& fixtures, const Player& player,
                                      std::string_view stagemapId);

// Whether the record opens the stage; false for a stage the fixtures do not hold.
bool IsStageOpen(const Fixtures& fixtures, const Player& player, std::string_view stagemapId,
                 std::string_view stageId);

// Secret and viewer stages do not count towards the map's clear.
bool CountsTowardsMapClear(const Json::JsonObject& stage);

// Every stage that counts towards the map's clear is cleared, and there is one at least.
bool IsMapCleared(const std::vector<StageRecord>& records);

}  // namespace localserver
