#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCycleGoodsData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreBase.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeCycleStore : ExchangeStoreBase {
    std::int32_t cycleId = 0;
    std::optional<std::vector<ExchangeCycleGoodsData>> goodsList;

    template <class Self = ExchangeCycleStore>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("cycleId", &Self::cycleId),
                                         Json::Field("goodsList", &Self::goodsList)},
                              ExchangeStoreBase::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
