#pragma once

#include <cstdint>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// Login bonuses as the server keeps them: the sheets of `loginBonus` in area_map.json, and per
// player `belongings` "loginBonus" (the server day last counted, the days counted in all, the
// run of days in a row and the day each sheet reached). A server day is counted once, on the first
// area-map answer of that day: each open sheet moves on one day and that day's reward is granted
// there and then, into the present box or the wallet as the sheet says. Later answers of the same
// day, and of a restarted server, count nothing and grant nothing.

// The `LoginBonusInfoData` record of this answer: the sheets counted now (none when the day was
// counted before) and the days in a row, or minus the days away after a long absence.
Zavel::Common::Json::JsonObject CountLoginDay(Player& player, const Fixtures& fixtures,
                                              std::int64_t now);

}  // namespace localserver
