#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GrowthEntityData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A card's growth from one state to another.
struct GrowthData {
    GrowthEntityData from;
    GrowthEntityData to;
    bool isRankMax = false;

    template <class Self = GrowthData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("from", &Self::from), Json::Field("to", &Self::to),
                          Json::Field("isRankMax", &Self::isRankMax)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
