/*
 * Carries the gacha history entries, mapped to JSON by Fields().
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GachaHistoryData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GachaHistoryResponse {
    // Holds no total or offset, so a caller must remember which slice it asked for.
    std::optional<std::vector<Data::GachaHistoryData>> historyList;

    template <class Self = GachaHistoryResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("historyList", &Self::historyList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
