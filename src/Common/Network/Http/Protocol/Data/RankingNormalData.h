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

    template <class Self = RankingNormalData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("startTime", &Self::startTime),
                          Json::Field("limitTime", &Self::limitTime),
                          Json::Field("normalCharaDataList", &Self::normalCharaDataList),
                          Json::Field("bestScoreRewardList", &Self::bestScoreRewardList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
