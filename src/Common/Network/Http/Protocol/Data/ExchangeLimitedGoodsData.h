#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCountData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeGoodsBase.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Goods of a limited store, counted against an exchange limit.
struct ExchangeLimitedGoodsData : ExchangeGoodsBase {
    std::string limitedId;
    ExchangeCountData exchangeCount;

    template <class Self = ExchangeLimitedGoodsData>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("limitedId", &Self::limitedId),
                                         Json::Field("exchangeCount", &Self::exchangeCount)},
                              ExchangeGoodsBase::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
