#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// How often blocks of one size occurred.
struct SizeData {
    std::int32_t size = 0;
    std::int32_t qty = 0;

    template <class Self = SizeData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("size", &Self::size), Json::Field("qty", &Self::qty)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
