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

        static constexpr auto Fields() {
            return std::tuple{Json::Field("usePoint", &RewardData::usePoint),
                              Json::Field("itemData", &RewardData::itemData)};
        }
    };

    std::string sceneCardId;
    std::string sceneCardNameMsgId;
    std::int32_t rarity = 0;
    std::int32_t fromUsePoint = 0;
    std::int32_t toUsePoint = 0;
    std::optional<std::vector<RewardData>> rewardDatas;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("sceneCardId", &SceneCardUsePointUpData::sceneCardId),
            Json::Field("sceneCardNameMsgId", &SceneCardUsePointUpData::sceneCardNameMsgId),
            Json::Field("rarity", &SceneCardUsePointUpData::rarity),
            Json::Field("fromUsePoint", &SceneCardUsePointUpData::fromUsePoint),
            Json::Field("toUsePoint", &SceneCardUsePointUpData::toUsePoint),
            Json::Field("rewardDatas", &SceneCardUsePointUpData::rewardDatas)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
