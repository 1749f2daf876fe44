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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("level", &CharaCarLevelData::level),
                          Json::Field("growthData", &CharaCarLevelData::growthData),
                          Json::Field("gainScore", &CharaCarLevelData::gainScore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
