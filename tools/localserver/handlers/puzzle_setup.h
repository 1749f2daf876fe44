#pragma once

#include <cstdint>
#include <string_view>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// What a stage-map setup offers a player, from stage_info.json and the player's belongings:
// the same records price a start, so the server never takes the client's totals.

// The setup record of the stage (locked items, unlock flags, challenges, rewards); none when
// the stage has none.
const Json::JsonObject* StageSetup(const Fixtures& fixtures, std::string_view stageId);
// The puzzle item of that name in the item catalogue; none for a name not there.
const Json::JsonObject* PuzzleItemRecord(const Fixtures& fixtures, std::string_view itemId);
bool IsPuzzleItemLocked(const Json::JsonObject& setup, std::string_view itemId);

// How many of the item the player holds: the authored stock until the first start, then the
// player's own count.
std::int64_t PuzzleItemStock(const Player& player, const Fixtures& fixtures,
                             std::string_view itemId);
void SetPuzzleItemStock(Player& player, const Fixtures& fixtures, std::string_view itemId,
                        std::int64_t count);

// The free supports the player has left, and taking one.
std::int64_t FreeSupportsLeft(const Player& player, const Fixtures& fixtures);
void UseFreeSupport(Player& player);

// The deck number the player last started with, or the authored one before the first start.
std::int64_t CurrentDeckNo(const Player& player, const Fixtures& fixtures);
void SetCurrentDeckNo(Player& player, std::int64_t deckNo);

}  // namespace localserver
