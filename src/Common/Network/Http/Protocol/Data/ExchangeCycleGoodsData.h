#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeGoodsBase.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Goods of a store whose stock is renewed every cycle.
struct ExchangeCycleGoodsData : ExchangeGoodsBase {
    std::int32_t cycleId = 0;
    std::int32_t discountRate = 0;
    bool isExchanged = false;

    template <class Self = ExchangeCycleGoodsData>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("cycleId", &Self::cycleId),
                                         Json::Field("discountRate", &Self::discountRate),
                                         Json::Field("isExchanged", &Self::isExchanged)},
                              ExchangeGoodsBase::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
