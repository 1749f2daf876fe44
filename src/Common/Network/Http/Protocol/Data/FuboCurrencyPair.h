#pragma once

#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The item records of the free and the paid part of a currency.
struct FuboCurrencyPair {
    ItemData free;
    ItemData paid;

    template <class Self = FuboCurrencyPair>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("free", &Self::free), Json::Field("paid", &Self::paid)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
