#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct MultiBigFuboHitBonusMast {
    std::int32_t hitCount = 0;
    std::int32_t qty = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("hitCount", &MultiBigFuboHitBonusMast::hitCount),
                          Json::Field("qty", &MultiBigFuboHitBonusMast::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
