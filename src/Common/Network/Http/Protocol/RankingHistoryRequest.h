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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingType", &RankingHistoryRequest::rankingType)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
