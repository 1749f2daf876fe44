#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaCardUsePointRewardType.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct CharaCardUsePointRewardData {
    struct RepeatRewardData {
        std::int32_t usePoint = 0;
        std::optional<ItemData> reward;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &RepeatRewardData::usePoint),
                              Json::Field("reward", &RepeatRewardData::reward)};
        }
    };

    struct RewardData {
        std::int32_t usePoint = 0;
        std::string rewardDescText;
        CharaCardUsePointRewardType rewardType{};
        std::optional<ItemData> rewardItem;

        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &RewardData::usePoint),
                              Json::Field("rewardDescText", &RewardData::rewardDescText),
                              Json::Field("rewardType", &RewardData::rewardType),
                              Json::Field("rewardItem", &RewardData::rewardItem)};
        }
    };

    std::optional<std::vector<RewardData>> rewards;
    std::optional<RepeatRewardData> repeatReward;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("rewards", &CharaCardUsePointRewardData::rewards),
                          Json::Field("repeatReward", &CharaCardUsePointRewardData::repeatReward)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
