#pragma once

#include <cstdint>

#include "tools/localserver/handlers/gacha_lineup.h"
#include "tools/localserver/handlers/gacha_state.h"

namespace localserver {

// A gacha's record as this player sees it today: a daily draw taken today is disabled, and a
// gacha with a ticket reward counts down the draws to the player's next ticket.
Json::JsonObject PlayerGachaRecord(const LineupGacha& gacha, const GachaState& state,
                                   std::int64_t serverDay);
// The player's gacha items as the answers' `itemMap` (item id to UserItem).
Json::JsonObject ItemMapJson(const GachaState& state, std::int32_t userNo);
// Draws left to the next ticket of a gacha with a ticket reward; -1 for one without.
std::int64_t DrawsToTicket(const LineupGacha& gacha, const GachaState& state);

}  // namespace localserver
