#pragma once

#include <optional>
#include <string>

#include "tools/localserver/call.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The setup record of one stage-map stage for the player (StageMapPuzzleSetupData): the decks,
// the puzzle items with their price, the player's stock and whether the stage allows them,
// the unlock flags, the rewards, the high score and the free supports left. None for a stage
// the fixtures do not hold on that map.
std::optional<Json::JsonObject> PuzzleSetupData(const Call& call, const std::string& stagemapId,
                                                const std::string& stageId);

// The pieces of that record a character-stage setup shares: the puzzle items as the setup
// allows them, the player's playable decks, the deck to show first, and the setup's slot
// locks.
Json::JsonArray SetupPuzzleItems(const Call& call, const Json::JsonObject& setup);
Json::JsonArray SetupDeckList(const Call& call, const CardStore& store);
std::int64_t SetupCurrentDeckNo(const Call& call, const CardStore& store);
// The slot locks every deck shares.
void PutSlotFlags(Json::JsonObject& data, const Json::JsonObject& setup);

}  // namespace localserver
