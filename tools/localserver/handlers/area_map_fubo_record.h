#pragma once

#include "tools/localserver/json_fields.h"
#include "tools/localserver/player.h"

namespace localserver {

// Per mascot id, kept in the player's belongings: shown on an area map, or tapped (then it
// neither stands again nor answers a second tap).
inline constexpr const char* kFuboShown = "shown";
inline constexpr const char* kFuboTapped = "tapped";

Json::JsonObject ReadFuboRecord(const Player& player);
void WriteFuboRecord(Player& player, Json::JsonObject record);

}  // namespace localserver
