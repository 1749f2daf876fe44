#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/GrowthDefineData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// A growth row of a chara card level, with the score gained at it.
struct CharaCardLevelGrowthDefineData : GrowthDefineData {
    std::int32_t gainScore = 0;

    template <class Self = CharaCardLevelGrowthDefineData>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("gainScore", &Self::gainScore)},
                              GrowthDefineData::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
