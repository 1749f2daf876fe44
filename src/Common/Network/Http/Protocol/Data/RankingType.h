#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Whether a ranking is the normal one or an event's.
enum class RankingType { Normal = 0, Event = 1 };
constexpr auto EnumNames(RankingType) {
    return std::array{Json::EnumName{RankingType::Normal, "Normal"},
                      Json::EnumName{RankingType::Event, "Event"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
