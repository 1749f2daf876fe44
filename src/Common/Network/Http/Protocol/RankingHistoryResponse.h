#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingHistoryData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingHistoryResponse {
    std::optional<std::vector<Data::RankingHistoryData>> historyDataList;

    template <class Self = RankingHistoryResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("historyDataList", &Self::historyDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
