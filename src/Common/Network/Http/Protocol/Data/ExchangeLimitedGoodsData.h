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

    static constexpr auto Fields() {
        return std::tuple_cat(
            std::tuple{Json::Field("limitedId", &ExchangeLimitedGoodsData::limitedId),
                       Json::Field("exchangeCount", &ExchangeLimitedGoodsData::exchangeCount)},
            ExchangeGoodsBase::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
