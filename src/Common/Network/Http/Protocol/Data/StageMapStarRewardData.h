#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct StageMapStarRewardData {
    std::int32_t starCount = 0;
    std::optional<ItemData> itemData;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("starCount", &StageMapStarRewardData::starCount),
                          Json::Field("itemData", &StageMapStarRewardData::itemData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
