#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCycleStore.h"
#include "Common/Network/Http/Protocol/Data/ExchangeLimitedStore.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeStoreData {
    std::optional<ExchangeCycleStore> fuboCurrencyStore;
    std::optional<ExchangeCycleStore> medalStore;
    std::optional<ExchangeLimitedStore> limitedStore;
    std::optional<ExchangeLimitedStore> eventStore;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("fuboCurrencyStore", &ExchangeStoreData::fuboCurrencyStore),
                          Json::Field("medalStore", &ExchangeStoreData::medalStore),
                          Json::Field("limitedStore", &ExchangeStoreData::limitedStore),
                          Json::Field("eventStore", &ExchangeStoreData::eventStore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
