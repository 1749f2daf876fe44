#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PropQtyExtendData {
    std::int32_t limitMax = 0;
    std::int32_t costGemQty = 0;
    std::int32_t extendSize = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("limitMax", &PropQtyExtendData::limitMax),
                          Json::Field("costGemQty", &PropQtyExtendData::costGemQty),
                          Json::Field("extendSize", &PropQtyExtendData::extendSize)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
