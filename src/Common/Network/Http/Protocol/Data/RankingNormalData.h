#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingBestScoreRewardData.h"
#include "Common/Network/Http/Protocol/Data/RankingNormalCharaData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingNormalData {
    std::optional<Utility::DateTime> startTime;
    std::optional<Utility::DateTime> limitTime;
    std::optional<std::vector<RankingNormalCharaData>> normalCharaDataList;
    std::optional<std::vector<RankingBestScoreRewardData>> bestScoreRewardList;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("startTime", &RankingNormalData::startTime),
            Json::Field("limitTime", &RankingNormalData::limitTime),
            Json::Field("normalCharaDataList", &RankingNormalData::normalCharaDataList),
            Json::Field("bestScoreRewardList", &RankingNormalData::bestScoreRewardList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
