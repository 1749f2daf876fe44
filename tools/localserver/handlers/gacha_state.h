#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// One lottery as the server decided it: enough to replay it (seed, table version, count,
// fixed rare) and to answer the history.
struct GachaDrawRecord {
    std::int64_t drawNo = 0;
    std::string gachaId;
    std::string paymentType;
    std::int64_t amount = 0;
    std::string seed;  // 16 hexadecimal digits
    std::int64_t tableVersion = 0;
    std::int64_t fixedRareMin = 0;
    std::vector<std::string> cards;
    // What each card turned into when it was held already (a medal, a wildcard); empty for a
    // new card or a rank-up.
    std::vector<std::string> convertedTo;
    std::int64_t at = 0;  // server clock, Unix milliseconds
};

// The player's gacha side, kept in `belongings.gacha`: tickets and other payment items, the
// draw counter and the per-player lottery secret, the day of each gacha's last daily draw,
// the draws counted towards each ticket reward, and the latest lotteries.
struct GachaState {
    std::string secret;  // hexadecimal; made at the first draw
    std::int64_t drawCount = 0;
    std::map<std::string, std::int64_t> items;
    std::map<std::string, std::int64_t> dailyDay;
    std::map<std::string, std::int64_t> ticketProgress;
    std::vector<GachaDrawRecord> log;  // oldest first
};

// The lotteries kept for the history and replay; older ones drop off, so that the player's
// state stays small enough to read on every call.
constexpr std::size_t kGachaLogKept = 200;

// A player without a gacha state yet holds the fixture's `startItems`.
GachaState ReadGachaState(const Player& player, const Fixtures& fixtures);
void WriteGachaState(Player& player, const GachaState& state);

// The server's day number: its UTC clock moved by `serverDayOffsetMinutes` (the players' time
// zone), so that a daily draw comes back at their midnight.
std::int64_t ServerDay(const Fixtures& fixtures, std::int64_t nowMs);

}  // namespace localserver
