#pragma once

#include <string_view>
#include <vector>

#include "tools/localserver/call.h"
#include "tools/localserver/handlers/stage_opens.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// Keeps whether the play that first cleared a stage used puzzle items, which the player's
// friends see beside the stage.
void KeepClearItemUse(Player& player, std::string_view stageId, bool isPuzzleItemUsed);

// The stage map's `stageFriendInfoMap`: for each of the map's stages that a friend of the player
// has cleared, those friends (their stored level, nickname, profile icon and title, and whether
// their clear used items) in the order the friendships were made. Stages no friend cleared are
// left out.
Json::JsonObject StageFriendInfoMap(Call& call, const std::vector<StageRecord>& records);

}  // namespace localserver
