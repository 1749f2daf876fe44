#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A level with its current limit and its highest possible value.
struct LevelData {
    std::int32_t current = 0;
    std::int32_t limit = 0;
    std::int32_t max = 0;

    template <class Self = LevelData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("current", &Self::current),
                          Json::Field("limit", &Self::limit), Json::Field("max", &Self::max)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
