#pragma once

#include <optional>
#include <string>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The setup record of one stage-map stage for the player (StageMapPuzzleSetupData): the decks,
// the puzzle items with their price, the player's stock and whether the stage allows them,
// the unlock flags, the rewards, the high score and the free supports left. None for a stage
// the fixtures do not hold on that map.
std::optional<Json::JsonObject> PuzzleSetupData(const Call& call, const std::string& stagemapId,
                                                const std::string& stageId);

}  // namespace localserver
