#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeStoreType.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct ExchangeStoreBase {
    ExchangeStoreType storeType{};
    std::optional<Utility::DateTime> openTime;
    std::optional<Utility::DateTime> closeTime;

    template <class Self = ExchangeStoreBase>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("storeType", &Self::storeType),
                          Json::Field("openTime", &Self::openTime),
                          Json::Field("closeTime", &Self::closeTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
