/*
 * Describes a request to exchange one cycle goods entry of a store: the caller fills it, GetUrl()
 * names the endpoint and Fields() maps its members to JSON keys.
 */
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCycleGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"

namespace Zavel::Common::Network::Http::Protocol {

// The goods go back as the store load gave them.
struct ExchangeCycleGoodsExchangeRequest : IRequestData {
    ExchangeCycleGoodsExchangeRequest() = default;
    // The goods are taken by value and moved in. Inside the initialiser parentheses each name
    // means the parameter, not the member of the same name.
    ExchangeCycleGoodsExchangeRequest(Data::ExchangeStoreType storeType,
                                      Data::ExchangeCycleGoodsData goods)
        : storeType(storeType), goods(std::move(goods)) {}

    std::string GetUrl() const override { return "exchange/cycle/goods/exchange"; }

    Data::ExchangeStoreType storeType = Data::ExchangeStoreType::none;
    Data::ExchangeCycleGoodsData goods;

    template <class Self = ExchangeCycleGoodsExchangeRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("storeType", &Self::storeType),
                          Json::Field("goods", &Self::goods)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
