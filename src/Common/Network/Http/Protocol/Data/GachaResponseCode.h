#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class GachaResponseCode {
    success = 0,
    out_of_sales_period = 1,
    not_enough_coin = 2,
    not_enough_gem = 3,
    not_enough_gacha_ticket = 4
};
constexpr auto EnumNames(GachaResponseCode) {
    return std::array{
        Json::EnumName{GachaResponseCode::success, "success"},
        Json::EnumName{GachaResponseCode::out_of_sales_period, "out_of_sales_period"},
        Json::EnumName{GachaResponseCode::not_enough_coin, "not_enough_coin"},
        Json::EnumName{GachaResponseCode::not_enough_gem, "not_enough_gem"},
        Json::EnumName{GachaResponseCode::not_enough_gacha_ticket, "not_enough_gacha_ticket"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
