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
    std::int64_t coinLimit = 0;
    std::int32_t friendNumMax = 0;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("itemList", &PlayerLevelupRewardData::itemList),
                          Json::Field("scorePercent", &PlayerLevelupRewardData::scorePercent),
                          Json::Field("coinLimit", &PlayerLevelupRewardData::coinLimit),
                          Json::Field("friendNumMax", &PlayerLevelupRewardData::friendNumMax)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
