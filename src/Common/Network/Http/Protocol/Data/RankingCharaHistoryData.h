#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingClassData.h"
#include "Common/Network/Http/Protocol/Data/RankingRankData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingCharaHistoryData {
    std::optional<RankingClassData> rankingClassData;
    std::optional<RankingRankData> rankData;
    std::string fuboNameMsgId;
    bool isPickup = false;
    std::optional<Utility::DateTime> startTime;
    std::optional<Utility::DateTime> endTime;

    template <class Self = RankingCharaHistoryData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingClassData", &Self::rankingClassData),
                          Json::Field("rankData", &Self::rankData),
                          Json::Field("fuboNameMsgId", &Self::fuboNameMsgId),
                          Json::Field("isPickup", &Self::isPickup),
                          Json::Field("startTime", &Self::startTime),
                          Json::Field("endTime", &Self::endTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
