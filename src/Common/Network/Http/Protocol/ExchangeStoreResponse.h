#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCurerncyData.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct ExchangeStoreResponse {
    std::optional<Data::ExchangeCurerncyData> currency;
    std::optional<Data::ExchangeStoreData> stores;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("currency", &ExchangeStoreResponse::currency),
                          Json::Field("stores", &ExchangeStoreResponse::stores)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
