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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("growthId", &GrowthDefineData::growthId),
                          Json::Field("level", &GrowthDefineData::level),
                          Json::Field("startExp", &GrowthDefineData::startExp),
                          Json::Field("needExpToNext", &GrowthDefineData::needExpToNext)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
