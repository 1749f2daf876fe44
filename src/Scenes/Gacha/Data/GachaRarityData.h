#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Scenes::Gacha::Data {

// A row of the detail page's rarity table: a rarity from 1 and its share of the draws as a
// fraction (0.03 is three per cent).
struct GachaRarityData {
    std::int32_t rarity = 0;
    float ratio = 0;

    template <class Self = GachaRarityData>
    static constexpr auto Fields() {
        return std::tuple{Zavel::Common::Json::Field("rarity", &Self::rarity),
                          Zavel::Common::Json::Field("ratio", &Self::ratio)};
    }
};

}  // namespace Zavel::Scenes::Gacha::Data
