#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FuboCurrencyPair.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The item records that stand for coins and gems.
struct DisplayFuboCurrency {
    FuboCurrencyPair coin;
    FuboCurrencyPair gem;

    template <class Self = DisplayFuboCurrency>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("coin", &Self::coin), Json::Field("gem", &Self::gem)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
