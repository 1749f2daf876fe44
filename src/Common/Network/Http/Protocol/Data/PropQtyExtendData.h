#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropQtyExtendData {
    std::int32_t limitMax = 0;
    std::int32_t costGemQty = 0;
    std::int32_t extendSize = 0;

    template <class Self = PropQtyExtendData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("limitMax", &Self::limitMax),
                          Json::Field("costGemQty", &Self::costGemQty),
                          Json::Field("extendSize", &Self::extendSize)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
