#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// What one exchange of goods costs, in which currency.
struct ExchangeGoodsPrice {
    std::string itemId;
    ItemType itemType = ItemType::none;
    std::int32_t qty = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemId", &ExchangeGoodsPrice::itemId),
                          Json::Field("itemType", &ExchangeGoodsPrice::itemType),
                          Json::Field("qty", &ExchangeGoodsPrice::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
