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

    template <class Self = ExchangeGoodsPrice>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemId", &Self::itemId),
                          Json::Field("itemType", &Self::itemType), Json::Field("qty", &Self::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
