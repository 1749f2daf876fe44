#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCarLevelData {
    std::int32_t level = 0;
    std::optional<GrowthDefineData> growthData;
    std::int32_t gainScore = 0;

    template <class Self = CharaCarLevelData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("level", &Self::level),
                          Json::Field("growthData", &Self::growthData),
                          Json::Field("gainScore", &Self::gainScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
