#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/Common/Json/JsonValue.h"
#include "tools/localserver/fixtures.h"
#include "tools/localserver/player.h"

namespace localserver {

// Missions as the server keeps them: the fixture's list (`missions` of menu.json) says what
// each asks for and gives; a player's progress is worked out from what the server recorded of
// their plays, draws, exchanges, hearts sent to friends and days logged in, and the ids of the
// rewards received are kept in `belongings` "missionsReceived", so that each is paid once.
// Daily and weekly missions count and pay once per period instead (mission_periods.h).

// Counts one heart the player sent a friend, for the missions that ask for such sends; the
// friendships keep only the day of the last one.
void CountStaminaSent(Player& player, std::int64_t now);

// A `MissionCategory` value name the fixture knows.
bool IsMissionCategory(const std::string& category);

// Whether the category records carry their missions or only the counts (a receive's answer,
// whose rows the popup adds to its own).
enum class MissionRows { Listed, Left };

// `MissionCategoryData` records of the missions still to be received, one per category the
// fixture lists (all of them for an empty `category`).
Zavel::Common::Json::JsonArray MissionCategories(const Player& player, const Fixtures& fixtures,
                                                 std::int64_t now, const std::string& category = "",
                                                 MissionRows rows = MissionRows::Listed);
// `CharacterMasterData` records of the fixture's characters.
Zavel::Common::Json::JsonArray MissionCharacters(const Fixtures& fixtures);

// Pays one mission's reward: "Success", "AlreadyReceived", or "InvalidRequest" for a mission
// the fixture does not hold or one not complete yet.
std::string ReceiveMission(Player& player, const Fixtures& fixtures, std::int64_t missionId,
                           std::int64_t now);
// Pays every complete mission of the category, only those of the listed characters when the
// list is not empty.
void ReceiveMissions(Player& player, const Fixtures& fixtures, const std::string& category,
                     const std::vector<std::string>& charaIds, std::int64_t now);

// The footer's mission badge: the rewards ready to be received.
void CountMissionBadge(Player& player, const Fixtures& fixtures, std::int64_t now);

}  // namespace localserver
