#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/RankingType.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingHistoryRequest : IRequestData {
    RankingHistoryRequest() = default;
    RankingHistoryRequest(Data::RankingType rankingType) : rankingType(rankingType) {}

    std::string GetUrl() const override { return "ranking/rankingHistory"; }

    Data::RankingType rankingType = Data::RankingType::Normal;

    template <class Self = RankingHistoryRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingType", &Self::rankingType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
