/*
 * Numbers the mission categories and maps each to its JSON name.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The tab a mission is listed under.
enum class MissionCategory { Daily = 0, Weekly = 1, Normal = 2, Character = 3, Event = 4 };
// These names begin with a capital, as in Daily, while those of MissionType do not, as in onePlay.
// Keep the case when adding one, since the string differs without it.
constexpr auto EnumNames(MissionCategory) {
    return std::array{Json::EnumName{MissionCategory::Daily, "Daily"},
                      Json::EnumName{MissionCategory::Weekly, "Weekly"},
                      Json::EnumName{MissionCategory::Normal, "Normal"},
                      Json::EnumName{MissionCategory::Character, "Character"},
                      Json::EnumName{MissionCategory::Event, "Event"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
