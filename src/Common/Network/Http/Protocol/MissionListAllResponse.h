#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharacterMasterData.h"
#include "Common/Network/Http/Protocol/Data/MissionCategoryData.h"
#include "Common/Network/Http/Protocol/Data/MissionResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct MissionListAllResponse {
    Data::MissionResultCode resultCode{};
    std::optional<std::vector<Data::MissionCategoryData>> missionCategoryData;
    std::optional<std::vector<Data::CharacterMasterData>> charaMasterData;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("resultCode", &MissionListAllResponse::resultCode),
            Json::Field("missionCategoryData", &MissionListAllResponse::missionCategoryData),
            Json::Field("charaMasterData", &MissionListAllResponse::charaMasterData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
