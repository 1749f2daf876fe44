#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardUsePointUpData {
    struct RewardData {
        std::int32_t usePoint = 0;
        std::optional<ItemData> itemData;

        template <class Self = RewardData>
        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &Self::usePoint),
                              Json::Field("itemData", &Self::itemData)};
        }
    };

    std::string sceneCardId;
    std::string sceneCardNameMsgId;
    std::int32_t rarity = 0;
    std::int32_t fromUsePoint = 0;
    std::int32_t toUsePoint = 0;
    std::optional<std::vector<RewardData>> rewardDatas;

    template <class Self = SceneCardUsePointUpData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("sceneCardId", &Self::sceneCardId),
                          Json::Field("sceneCardNameMsgId", &Self::sceneCardNameMsgId),
                          Json::Field("rarity", &Self::rarity),
                          Json::Field("fromUsePoint", &Self::fromUsePoint),
                          Json::Field("toUsePoint", &Self::toUsePoint),
                          Json::Field("rewardDatas", &Self::rewardDatas)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
