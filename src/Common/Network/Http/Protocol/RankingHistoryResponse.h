#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingHistoryData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingHistoryResponse {
    std::optional<std::vector<Data::RankingHistoryData>> historyDataList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("historyDataList", &RankingHistoryResponse::historyDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
