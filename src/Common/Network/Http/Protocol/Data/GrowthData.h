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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("from", &GrowthData::from),
                          Json::Field("to", &GrowthData::to),
                          Json::Field("isRankMax", &GrowthData::isRankMax)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
