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

    template <class Self = StageMapStarRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("starCount", &Self::starCount),
                          Json::Field("itemData", &Self::itemData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
