#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingCharaGroupData.h"
#include "Common/Network/Http/Protocol/Data/RankingClassData.h"
#include "Common/Network/Http/Protocol/Data/RankingRankData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingHistoryData {
    std::optional<RankingCharaGroupData> rankingCharaGroupData;
    std::optional<RankingClassData> rankingClassData;
    std::optional<RankingRankData> rankData;
    std::string charaId;
    std::optional<Utility::DateTime> startTime;
    std::optional<Utility::DateTime> endTime;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("rankingCharaGroupData", &RankingHistoryData::rankingCharaGroupData),
            Json::Field("rankingClassData", &RankingHistoryData::rankingClassData),
            Json::Field("rankData", &RankingHistoryData::rankData),
            Json::Field("charaId", &RankingHistoryData::charaId),
            Json::Field("startTime", &RankingHistoryData::startTime),
            Json::Field("endTime", &RankingHistoryData::endTime)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
