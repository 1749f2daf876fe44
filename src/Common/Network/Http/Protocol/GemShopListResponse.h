/*
 * Holds the gem shop's item list and a purchase amount, each mapped by Fields to a JSON key.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GemShopItemData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct GemShopListResponse {
    // The list can be unset as well as empty; test the optional before looping over it.
    std::optional<std::vector<Data::GemShopItemData>> gemShopItemDataList;
    std::int32_t purchaseAmount = 0;

    template <class Self = GemShopListResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("gemShopItemDataList", &Self::gemShopItemDataList),
                          Json::Field("purchaseAmount", &Self::purchaseAmount)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
