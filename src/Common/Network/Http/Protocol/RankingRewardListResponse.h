#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/RankingRewardData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingRewardListResponse {
    std::optional<Json::OrderedMap<std::string, std::vector<Data::RankingRewardData>>> rewardDatas;

    template <class Self = RankingRewardListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rewardDatas", &Self::rewardDatas)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
