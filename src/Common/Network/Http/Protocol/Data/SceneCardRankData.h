#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardRankData {
    std::int32_t rank = 0;
    std::int32_t limitUsePoint = 0;
    std::optional<GrowthDefineData> growthData;

    template <class Self = SceneCardRankData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rank", &Self::rank),
                          Json::Field("limitUsePoint", &Self::limitUsePoint),
                          Json::Field("growthData", &Self::growthData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
