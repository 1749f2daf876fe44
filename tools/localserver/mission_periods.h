#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/player.h"

namespace localserver {

// Daily and weekly missions count only what the player did in the current period: a server day,
// or a week from Monday, both turning at midnight on the server's clock (friend_rows.h). What a
// period recorded, and the rewards received in it, are kept in `belongings` "missionPeriods",
// one block per category; a block from an earlier period reads as empty and is started afresh
// at the next record.

// Whether missions of the category start afresh each period.
bool IsPeriodic(std::string_view category);
// When the category's current period ends (Unix milliseconds); none for a lasting category.
std::optional<std::int64_t> PeriodEnd(std::string_view category, std::int64_t now);

// One more of a counted `kind` ("gachaDraws", "exchanges", "staminaSent", "loginDays").
void CountForPeriods(Player& player, std::string_view kind, std::int64_t now);
// A finished play: its score towards the stage's best of the period, a clear towards the
// stages cleared in it.
void RecordPlayForPeriods(Player& player, const std::string& stageId, std::int64_t score,
                          bool isClear, std::int64_t now);

// What the period recorded towards the mission's goal.
std::int64_t PeriodProgress(const Player& player, std::string_view category,
                            const Zavel::Common::Json::JsonObject& mission, std::int64_t now);
bool ReceivedInPeriod(const Player& player, std::string_view category, std::int64_t missionId,
                      std::int64_t now);
void MarkReceivedInPeriod(Player& player, std::string_view category, std::int64_t missionId,
                          std::int64_t now);

}  // namespace localserver
