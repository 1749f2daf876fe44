#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingBestScoreRewardData {
    std::int32_t score = 0;
    std::optional<std::vector<ItemData>> itemDataList;

    template <class Self = RankingBestScoreRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &Self::score),
                          Json::Field("itemDataList", &Self::itemDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
