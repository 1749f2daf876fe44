#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExchangeCountLimitType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// How often limited goods were exchanged, and how often they may be.
struct ExchangeCountData {
    ExchangeCountLimitType limitType = ExchangeCountLimitType::unlimited;
    std::int32_t current = 0;
    std::int32_t limit = 0;

    template <class Self = ExchangeCountData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("limitType", &Self::limitType),
                          Json::Field("current", &Self::current),
                          Json::Field("limit", &Self::limit)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
