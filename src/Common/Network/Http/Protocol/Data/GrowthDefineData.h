#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// One row of a growth table: one level or rank.
struct GrowthDefineData {
    // needExpToNext of the highest level: it cannot rise further.
    static constexpr std::int64_t maxLevelExpToNext = -1;

    std::string growthId;
    std::int32_t level = 0;
    std::int64_t startExp = 0;
    std::int64_t needExpToNext = 0;

    template <class Self = GrowthDefineData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("growthId", &Self::growthId),
                          Json::Field("level", &Self::level),
                          Json::Field("startExp", &Self::startExp),
                          Json::Field("needExpToNext", &Self::needExpToNext)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
