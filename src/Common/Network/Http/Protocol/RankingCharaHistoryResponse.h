#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingCharaHistoryData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingCharaHistoryResponse {
    std::optional<std::vector<Data::RankingCharaHistoryData>> historyDataList;

    template <class Self = RankingCharaHistoryResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("historyDataList", &Self::historyDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
