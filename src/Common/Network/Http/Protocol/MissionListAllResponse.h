/*
 * Holds a result code, the mission categories and character master data, the last of which
 * MissionListCategoryResponse does not carry.
 */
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
    // Value-initialised, so it is defined even before a code is stored.
    Data::MissionResultCode resultCode{};
    // Each list has its own optional, so one may be set while the other is not.
    std::optional<std::vector<Data::MissionCategoryData>> missionCategoryData;
    std::optional<std::vector<Data::CharacterMasterData>> charaMasterData;

    template <class Self = MissionListAllResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("missionCategoryData", &Self::missionCategoryData),
                          Json::Field("charaMasterData", &Self::charaMasterData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
