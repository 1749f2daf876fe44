/*
 * Holds the outcome of a bulk claim: a result code and mission categories.
 */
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
    // The key is missionData here but missionCategoryData in the list responses, though the
    // element type is the same.
    std::optional<std::vector<Data::MissionCategoryData>> missionData;

    template <class Self = MissionReceiveRewardAllResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("missionData", &Self::missionData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
