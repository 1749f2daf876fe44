#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ExpGainItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardExpGainItemRank : ExpGainItemData {
    std::int32_t rarity = 0;

    template <class Self = SceneCardExpGainItemRank>
    static constexpr auto Fields() {
        return std::tuple_cat(std::tuple{Json::Field("rarity", &Self::rarity)},
                              ExpGainItemData::Fields());
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
