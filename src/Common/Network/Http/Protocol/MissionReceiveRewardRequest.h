/*
 * Claims the reward of one mission, identified by a 64-bit id.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/IRequestData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MissionReceiveRewardRequest : IRequestData {
    MissionReceiveRewardRequest() = default;
    // Not explicit, so a plain integer converts to a request; the default constructor leaves the
    // id at 0.
    MissionReceiveRewardRequest(std::int64_t missionId) : missionId(missionId) {}

    std::string GetUrl() const override { return "mission/receiveReward"; }

    std::int64_t missionId = 0;

    template <class Self = MissionReceiveRewardRequest>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("missionId", &Self::missionId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
