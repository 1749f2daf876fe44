#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeLimitedGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreBase.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeLimitedStore : ExchangeStoreBase {
    std::string limitedId;
    std::int32_t pickUpGoodsSeq = 0;
    std::optional<std::vector<ExchangeLimitedGoodsData>> goodsList;

    template <class Self = ExchangeLimitedStore>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("limitedId", &Self::limitedId),
                                         Json::Field("pickUpGoodsSeq", &Self::pickUpGoodsSeq),
                                         Json::Field("goodsList", &Self::goodsList)},
                              ExchangeStoreBase::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
