#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The way of paying for a gacha draw.
enum class GachaPaymentType { single = 0, multi = 1, daily = 2, ticket = 3 };
constexpr auto EnumNames(GachaPaymentType) {
    return std::array{Json::EnumName{GachaPaymentType::single, "single"},
                      Json::EnumName{GachaPaymentType::multi, "multi"},
                      Json::EnumName{GachaPaymentType::daily, "daily"},
                      Json::EnumName{GachaPaymentType::ticket, "ticket"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
