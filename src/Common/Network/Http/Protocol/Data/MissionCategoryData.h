/*
 * Groups the missions of one category with its clear counts, given as a single number and as a map
 * of counts under string keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/MissionCategory.h"
#include "Common/Network/Http/Protocol/Data/MissionData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct MissionCategoryData {
    // A new object starts as Daily, the zero value, so an unset category looks like a real one.
    MissionCategory category{};
    std::optional<std::vector<MissionData>> missionList;
    std::int32_t clearCount = 0;
    // Nothing here makes these counts add up to clearCount, and unlike that number the map can be
    // null.
    std::optional<Json::OrderedMap<std::string, std::int32_t>> clearCountMap;

    template <class Self = MissionCategoryData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("category", &Self::category),
                          Json::Field("missionList", &Self::missionList),
                          Json::Field("clearCount", &Self::clearCount),
                          Json::Field("clearCountMap", &Self::clearCountMap)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
