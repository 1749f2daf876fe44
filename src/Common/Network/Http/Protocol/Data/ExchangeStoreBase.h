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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("storeType", &ExchangeStoreBase::storeType),
                          Json::Field("openTime", &ExchangeStoreBase::openTime),
                          Json::Field("closeTime", &ExchangeStoreBase::closeTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
