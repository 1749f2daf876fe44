/*
 * Lists what comes with a player level-up: reward items and the values for score, coins and
 * friends.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct PlayerLevelupRewardData {
    std::optional<std::vector<ItemData>> itemList;
    std::int32_t scorePercent = 0;
    // 64-bit, while coin in HighScorePlayData is 32-bit. Compare them in 64 bits, since narrowing
    // would spoil a limit above 2,147,483,647.
    std::int64_t coinLimit = 0;
    std::int32_t friendNumMax = 0;

    template <class Self = PlayerLevelupRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemList", &Self::itemList),
                          Json::Field("scorePercent", &Self::scorePercent),
                          Json::Field("coinLimit", &Self::coinLimit),
                          Json::Field("friendNumMax", &Self::friendNumMax)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
