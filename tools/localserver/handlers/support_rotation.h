#pragma once

#include <cstdint>

#include "tools/localserver/call.h"
#include "tools/localserver/json_fields.h"

namespace localserver {

// The support lists of support.json take turns: each player sees their current one until a
// reload moves them on to the next, round to the first after the last.

// The player's current support list (`listDt`, `supportList`); none when support.json has none.
const Json::JsonObject* CurrentSupportRotation(const Player& player, const Fixtures& fixtures);
void AdvanceSupportRotation(Player& player, const Fixtures& fixtures);
// The support of that user number in the player's current list; none when it is not offered.
const Json::JsonObject* OfferedSupport(const Player& player, const Fixtures& fixtures,
                                       std::int64_t userNo);
// The support fixtures' player of that number in any list; none for another number.
const Json::JsonObject* SupportFixturePlayer(const Fixtures& fixtures, std::int64_t userNo);

}  // namespace localserver
