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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("rankingClassData", &RankingCharaHistoryData::rankingClassData),
            Json::Field("rankData", &RankingCharaHistoryData::rankData),
            Json::Field("fuboNameMsgId", &RankingCharaHistoryData::fuboNameMsgId),
            Json::Field("isPickup", &RankingCharaHistoryData::isPickup),
            Json::Field("startTime", &RankingCharaHistoryData::startTime),
            Json::Field("endTime", &RankingCharaHistoryData::endTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
