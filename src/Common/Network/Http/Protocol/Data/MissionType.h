/*
 * Numbers the mission types and maps each to its JSON name.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class MissionType { onePlay = 0, totalPlay = 1, usePoint = 2 };
// The unnamed parameter only picks this overload by type; its value is not read.
constexpr auto EnumNames(MissionType) {
    return std::array{Json::EnumName{MissionType::onePlay, "onePlay"},
                      Json::EnumName{MissionType::totalPlay, "totalPlay"},
                      Json::EnumName{MissionType::usePoint, "usePoint"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
