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

    template <class Self = SceneCardUsePointRewardData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("usePoint", &Self::usePoint),
                          Json::Field("mainRewardItem", &Self::mainRewardItem),
                          Json::Field("rewardDescText", &Self::rewardDescText)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
