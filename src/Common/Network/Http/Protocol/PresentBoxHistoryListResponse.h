/*
 * Pairs a count with an optional list of history records and maps both to JSON keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/PresentHistoryData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct PresentBoxHistoryListResponse {
    // Nothing in this struct ties the count to dataList, so use the vector's own size when
    // indexing.
    std::int32_t historyCount = 0;
    std::optional<std::vector<Data::PresentHistoryData>> dataList;

    template <class Self = PresentBoxHistoryListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("historyCount", &Self::historyCount),
                          Json::Field("dataList", &Self::dataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
