#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct SceneCardUsePointRewardData {
    std::int32_t usePoint = 0;
    std::optional<ItemData> mainRewardItem;
    std::string rewardDescText;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("usePoint", &SceneCardUsePointRewardData::usePoint),
            Json::Field("mainRewardItem", &SceneCardUsePointRewardData::mainRewardItem),
            Json::Field("rewardDescText", &SceneCardUsePointRewardData::rewardDescText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
