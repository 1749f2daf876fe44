#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeMedalData.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeCurerncyData {
    std::optional<ExchangeMedalData> medals;
    std::optional<ItemData> currentEventCurrency;

    template <class Self = ExchangeCurerncyData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("medals", &Self::medals),
                          Json::Field("currentEventCurrency", &Self::currentEventCurrency)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
