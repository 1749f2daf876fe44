#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/localserver/sqlite_database.h"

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

// The lotteries kept per player for the history and replay; older ones drop off.
constexpr std::size_t kGachaLogKept = 200;

// Each player's latest lotteries, a row each in the players database (table gacha_draw), so
// that a draw adds one row instead of rewriting a log inside the player's state. Written in the
// call's transaction, so a draw is logged exactly when it is charged.
void LogGachaDraw(Database& database, std::int32_t userNo, const GachaDrawRecord& record);
// Oldest first.
std::vector<GachaDrawRecord> LoggedGachaDraws(Database& database, std::int32_t userNo);

}  // namespace localserver
