#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// The player's gacha side, kept in `belongings.gacha`: tickets and other payment items, the
// draw counter and the per-player lottery secret, the day of each gacha's last daily draw and
// the draws counted towards each ticket reward. The lotteries themselves are logged in their
// own table (gacha_draw_log.h).
struct GachaState {
    std::string secret;  // hexadecimal; made at the first draw
    std::int64_t drawCount = 0;
    std::map<std::string, std::int64_t> items;
    std::map<std::string, std::int64_t> dailyDay;
    std::map<std::string, std::int64_t> ticketProgress;
};

// A player without a gacha state yet holds the fixture's `startItems`.
GachaState ReadGachaState(const Player& player, const Fixtures& fixtures);
void WriteGachaState(Player& player, const GachaState& state);

// The server's day number: its UTC clock moved by `serverDayOffsetMinutes` (the players' time
// zone), so that a daily draw comes back at their midnight.
std::int64_t ServerDay(const Fixtures& fixtures, std::int64_t nowMs);

}  // namespace localserver
