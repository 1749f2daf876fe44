/*
 * Holds the list of purchase results that answers a gem shop complate request, under one JSON key.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GemShopPurchaseComplateResultData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GemShopComplateResponse {
    // Unset and empty are different states, so check for a value before reading the list.
    std::optional<std::vector<Data::GemShopPurchaseComplateResultData>> resultDataList;

    template <class Self = GemShopComplateResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultDataList", &Self::resultDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
