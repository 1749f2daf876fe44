/*
 * Describes one mission with its reward, target, progress and optional time limit, as an element
 * of missionList in MissionCategoryData.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/ItemData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct MissionData {
    // A 64-bit number and not a value of the MissionId enum, despite the shared name.
    std::int64_t missionId = 0;
    std::optional<ItemData> itemData;
    std::string detailsText;
    std::int32_t targetValue = 0;
    // Not capped at targetValue here, so progress divided by target can pass 1. As targetValue
    // starts at 0, test it before dividing.
    std::int32_t progressValue = 0;
    std::int32_t orderNumber = 0;
    std::string charaId;
    // Can be null, so test it before comparing it with a time.
    std::optional<Utility::DateTime> limitTime;

    template <class Self = MissionData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("missionId", &Self::missionId),
                          Json::Field("itemData", &Self::itemData),
                          Json::Field("detailsText", &Self::detailsText),
                          Json::Field("targetValue", &Self::targetValue),
                          Json::Field("progressValue", &Self::progressValue),
                          Json::Field("orderNumber", &Self::orderNumber),
                          Json::Field("charaId", &Self::charaId),
                          Json::Field("limitTime", &Self::limitTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
