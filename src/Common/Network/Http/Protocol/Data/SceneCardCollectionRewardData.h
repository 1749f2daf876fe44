#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardCollectionRewardData {
    std::int32_t targetNum = 0;
    std::optional<ItemData> rewardData;
    bool isGotReward = false;

    template <class Self = SceneCardCollectionRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("targetNum", &Self::targetNum),
                          Json::Field("rewardData", &Self::rewardData),
                          Json::Field("isGotReward", &Self::isGotReward)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
