#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/MissionCategoryData.h"
#include "Common/Network/Http/Protocol/Data/MissionResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MissionReceiveRewardAllResponse {
    Data::MissionResultCode resultCode{};
    std::optional<std::vector<Data::MissionCategoryData>> missionData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("resultCode", &MissionReceiveRewardAllResponse::resultCode),
            Json::Field("missionData", &MissionReceiveRewardAllResponse::missionData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
