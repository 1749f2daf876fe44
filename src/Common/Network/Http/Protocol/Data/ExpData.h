#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// Experience and the progress to the next level in percent.
struct ExpData {
    std::int64_t exp = 0;
    std::int32_t percentageToNext = 0;

    template <class Self = ExpData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("exp", &Self::exp),
                          Json::Field("percentageToNext", &Self::percentageToNext)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
