#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingRewardData {
    std::int32_t rankMin = 0;
    std::int32_t rankMax = 0;
    std::optional<std::vector<ItemData>> itemDataList;

    template <class Self = RankingRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankMin", &Self::rankMin),
                          Json::Field("rankMax", &Self::rankMax),
                          Json::Field("itemDataList", &Self::itemDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
