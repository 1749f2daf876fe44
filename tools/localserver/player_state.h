#pragma once

#include <string>
#include <string_view>

#include "tools/localserver/player.h"

namespace localserver {

// The `state` column of a player row: the game state of Player as a JSON object, so a later
// feature adds a key instead of a column. Keys missing from an older row keep their defaults.
std::string PlayerStateJson(const Player& player);
// Throws Json::JsonException for a state text that is no JSON object.
void ReadPlayerState(std::string_view text, Player& player);

}  // namespace localserver
