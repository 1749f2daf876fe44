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

        template <class Self = RepeatRewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &Self::usePoint),
                              Json::Field("reward", &Self::reward)};
        }
    };

    struct RewardData {
        std::int32_t usePoint = 0;
        std::string rewardDescText;
        CharaCardUsePointRewardType rewardType{};
        std::optional<ItemData> rewardItem;

        template <class Self = RewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &Self::usePoint),
                              Json::Field("rewardDescText", &Self::rewardDescText),
                              Json::Field("rewardType", &Self::rewardType),
                              Json::Field("rewardItem", &Self::rewardItem)};
        }
    };

    std::optional<std::vector<RewardData>> rewards;
    std::optional<RepeatRewardData> repeatReward;

    template <class Self = CharaCardUsePointRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rewards", &Self::rewards),
                          Json::Field("repeatReward", &Self::repeatReward)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
