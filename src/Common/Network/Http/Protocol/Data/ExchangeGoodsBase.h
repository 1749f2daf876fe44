#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeGoodsDetail.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The part that cycle goods and limited goods share.
struct ExchangeGoodsBase {
    ExchangeGoodsDetail goodsDetail;

    template <class Self = ExchangeGoodsBase>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("goodsDetail", &Self::goodsDetail)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
