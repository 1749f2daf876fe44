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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("medals", &ExchangeCurerncyData::medals),
            Json::Field("currentEventCurrency", &ExchangeCurerncyData::currentEventCurrency)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
