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

    template <class Self = ExchangeStoreData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("fuboCurrencyStore", &Self::fuboCurrencyStore),
                          Json::Field("medalStore", &Self::medalStore),
                          Json::Field("limitedStore", &Self::limitedStore),
                          Json::Field("eventStore", &Self::eventStore)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
