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
    std::int64_t missionId = 0;
    std::optional<ItemData> itemData;
    std::string detailsText;
    std::int32_t targetValue = 0;
    std::int32_t progressValue = 0;
    std::int32_t orderNumber = 0;
    std::string charaId;
    std::optional<Utility::DateTime> limitTime;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("missionId", &MissionData::missionId),
                          Json::Field("itemData", &MissionData::itemData),
                          Json::Field("detailsText", &MissionData::detailsText),
                          Json::Field("targetValue", &MissionData::targetValue),
                          Json::Field("progressValue", &MissionData::progressValue),
                          Json::Field("orderNumber", &MissionData::orderNumber),
                          Json::Field("charaId", &MissionData::charaId),
                          Json::Field("limitTime", &MissionData::limitTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
