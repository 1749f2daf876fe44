#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/FuboCurrencyPair.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The item records that stand for coins and gems.
struct DisplayFuboCurrency {
    FuboCurrencyPair coin;
    FuboCurrencyPair gem;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("coin", &DisplayFuboCurrency::coin),
                          Json::Field("gem", &DisplayFuboCurrency::gem)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
