/*
 * Describes a request to exchange one limited goods entry of a store, with GetUrl() giving the
 * endpoint and Fields() the JSON keys.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeLimitedGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"

namespace Zavel::Common::Network::Http::Protocol {

// The goods go back as the store load gave them.
struct ExchangeLimitedGoodsExchangeRequest : IRequestData {
    // Has to be declared, as the constructor below would otherwise suppress the implicit default
    // one.
    ExchangeLimitedGoodsExchangeRequest() = default;
    ExchangeLimitedGoodsExchangeRequest(Data::ExchangeStoreType storeType,
                                        Data::ExchangeLimitedGoodsData goods)
        : storeType(storeType), goods(std::move(goods)) {}

    std::string GetUrl() const override { return "exchange/limited/goods/exchange"; }

    // Starts as none, so a default-built request names no store type until the caller sets one.
    Data::ExchangeStoreType storeType = Data::ExchangeStoreType::none;
    Data::ExchangeLimitedGoodsData goods;

    template <class Self = ExchangeLimitedGoodsExchangeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("storeType", &Self::storeType),
                          Json::Field("goods", &Self::goods)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
