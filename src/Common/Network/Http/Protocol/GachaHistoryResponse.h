#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GachaHistoryData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaHistoryResponse {
    std::optional<std::vector<Data::GachaHistoryData>> historyList;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("historyList", &GachaHistoryResponse::historyList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
