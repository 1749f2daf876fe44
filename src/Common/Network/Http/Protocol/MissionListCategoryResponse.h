/*
 * Answers with a result code and mission categories, under the same two keys that
 * MissionListAllResponse uses for them.
 */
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
    // This is a list although the request names one category, so do not assume exactly one entry.
    std::optional<std::vector<Data::MissionCategoryData>> missionCategoryData;

    template <class Self = MissionListCategoryResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("missionCategoryData", &Self::missionCategoryData)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
