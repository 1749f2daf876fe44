#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Over what span the exchanges of limited goods are counted.
enum class ExchangeCountLimitType { unlimited = 0, by_period = 1, by_day = 2 };
constexpr auto EnumNames(ExchangeCountLimitType) {
    return std::array{Json::EnumName{ExchangeCountLimitType::unlimited, "unlimited"},
                      Json::EnumName{ExchangeCountLimitType::by_period, "by_period"},
                      Json::EnumName{ExchangeCountLimitType::by_day, "by_day"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
