/*
 * Holds the answer to a store load, with its currency and stores mapped by Fields().
 */
#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCurerncyData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ExchangeStoreResponse {
    // Either part can be empty while the other is filled, so check each optional before reading
    // it.
    std::optional<Data::ExchangeCurerncyData> currency;
    std::optional<Data::ExchangeStoreData> stores;

    template <class Self = ExchangeStoreResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("currency", &Self::currency),
                          Json::Field("stores", &Self::stores)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
