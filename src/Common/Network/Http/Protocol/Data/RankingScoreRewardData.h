#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingScoreRewardData {
    std::int64_t score = 0;
    std::optional<std::vector<ItemData>> itemDataList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &RankingScoreRewardData::score),
                          Json::Field("itemDataList", &RankingScoreRewardData::itemDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
