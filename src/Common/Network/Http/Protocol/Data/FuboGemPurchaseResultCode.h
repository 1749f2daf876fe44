#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

enum class FuboGemPurchaseResultCode {
    normal = 0,
    out_of_term = 1,
    over_budget = 2,
    over_limit_count = 3
};
constexpr auto EnumNames(FuboGemPurchaseResultCode) {
    return std::array{
        Json::EnumName{FuboGemPurchaseResultCode::normal, "normal"},
        Json::EnumName{FuboGemPurchaseResultCode::out_of_term, "out_of_term"},
        Json::EnumName{FuboGemPurchaseResultCode::over_budget, "over_budget"},
        Json::EnumName{FuboGemPurchaseResultCode::over_limit_count, "over_limit_count"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
