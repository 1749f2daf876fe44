#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GemShopItemData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GemShopListResponse {
    std::optional<std::vector<Data::GemShopItemData>> gemShopItemDataList;
    std::int32_t purchaseAmount = 0;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("gemShopItemDataList", &GemShopListResponse::gemShopItemDataList),
            Json::Field("purchaseAmount", &GemShopListResponse::purchaseAmount)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
