#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeGoodsPrice.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// One of a store's goods: where it stands, what it gives and what it costs.
struct ExchangeGoodsDetail {
    std::string goodsId;
    std::int32_t goodsIndex = 0;
    ItemData goods;
    ExchangeGoodsPrice price;

    template <class Self = ExchangeGoodsDetail>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("goodsId", &Self::goodsId),
                          Json::Field("goodsIndex", &Self::goodsIndex),
                          Json::Field("goods", &Self::goods), Json::Field("price", &Self::price)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
