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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("rank", &SceneCardRankData::rank),
                          Json::Field("limitUsePoint", &SceneCardRankData::limitUsePoint),
                          Json::Field("growthData", &SceneCardRankData::growthData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
