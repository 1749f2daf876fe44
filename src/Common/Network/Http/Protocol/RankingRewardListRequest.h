#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingRewardListRequest : IRequestData {
    RankingRewardListRequest() = default;
    RankingRewardListRequest(std::string rankingPeriodId, std::string rankingCharaGroupId)
        : rankingPeriodId(std::move(rankingPeriodId)),
          rankingCharaGroupId(std::move(rankingCharaGroupId)) {}

    std::string GetUrl() const override { return "ranking/rewardList"; }

    std::string rankingPeriodId;
    std::string rankingCharaGroupId;

    template <class Self = RankingRewardListRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingPeriodId", &Self::rankingPeriodId),
                          Json::Field("rankingCharaGroupId", &Self::rankingCharaGroupId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
