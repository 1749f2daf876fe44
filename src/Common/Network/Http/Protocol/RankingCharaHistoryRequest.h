#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingCharaHistoryRequest : IRequestData {
    RankingCharaHistoryRequest() = default;
    RankingCharaHistoryRequest(std::string rankingCharaGroupId)
        : rankingCharaGroupId(std::move(rankingCharaGroupId)) {}

    std::string GetUrl() const override { return "ranking/rankingCharaHistory"; }

    std::string rankingCharaGroupId;

    template <class Self = RankingCharaHistoryRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingCharaGroupId", &Self::rankingCharaGroupId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
