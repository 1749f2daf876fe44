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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("targetNum", &SceneCardCollectionRewardData::targetNum),
                          Json::Field("rewardData", &SceneCardCollectionRewardData::rewardData),
                          Json::Field("isGotReward", &SceneCardCollectionRewardData::isGotReward)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
