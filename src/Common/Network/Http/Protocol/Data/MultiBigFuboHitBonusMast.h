/*
 * Pairs a hit count with a quantity and ties both to JSON keys; it holds the values and applies no
 * bonus itself.
 */
#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct MultiBigFuboHitBonusMast {
    std::int32_t hitCount = 0;
    std::int32_t qty = 0;

    template <class Self = MultiBigFuboHitBonusMast>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("hitCount", &Self::hitCount), Json::Field("qty", &Self::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
