#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/MissionCategoryData.h"
#include "Common/Network/Http/Protocol/Data/MissionResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MissionListCategoryResponse {
    Data::MissionResultCode resultCode{};
    std::optional<std::vector<Data::MissionCategoryData>> missionCategoryData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("resultCode", &MissionListCategoryResponse::resultCode),
            Json::Field("missionCategoryData", &MissionListCategoryResponse::missionCategoryData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
