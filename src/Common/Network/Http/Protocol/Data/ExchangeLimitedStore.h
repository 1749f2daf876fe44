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

    static constexpr auto Fields() {
        return std::tuple_cat(
            std::tuple{Json::Field("limitedId", &ExchangeLimitedStore::limitedId),
                       Json::Field("pickUpGoodsSeq", &ExchangeLimitedStore::pickUpGoodsSeq),
                       Json::Field("goodsList", &ExchangeLimitedStore::goodsList)},
            ExchangeStoreBase::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
