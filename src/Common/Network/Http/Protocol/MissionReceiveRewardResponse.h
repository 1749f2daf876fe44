/*
 * Holds a result code and mission categories after a single claim, with the same members and keys
 * as MissionReceiveRewardAllResponse.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/MissionCategoryData.h"
#include "Common/Network/Http/Protocol/Data/MissionResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MissionReceiveRewardResponse {
    Data::MissionResultCode resultCode{};
    std::optional<std::vector<Data::MissionCategoryData>> missionData;

    // Names the struct directly instead of through Self, which works because a member function's
    // body sees the complete class.
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &MissionReceiveRewardResponse::resultCode),
                          Json::Field("missionData", &MissionReceiveRewardResponse::missionData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
