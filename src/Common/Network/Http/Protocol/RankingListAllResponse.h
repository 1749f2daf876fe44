#pragma once

#include <optional>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingBestRecord.h"
#include "Common/Network/Http/Protocol/Data/RankingEventData.h"
#include "Common/Network/Http/Protocol/Data/RankingNormalData.h"
#include "Common/Network/Http/Protocol/Data/RankingResultCode.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingListAllResponse {
    Data::RankingResultCode resultCode{};
    bool isJoinRanking = false;
    bool isNoticeNormalRanking = false;
    bool isNoticeEventRanking = false;
    std::optional<Data::RankingNormalData> rankingNormalData;
    std::optional<Data::RankingEventData> rankingEventData;
    std::optional<Data::RankingBestRecord> bestRecord;

    template <class Self = RankingListAllResponse>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("resultCode", &Self::resultCode),
                          Json::Field("isJoinRanking", &Self::isJoinRanking),
                          Json::Field("isNoticeNormalRanking", &Self::isNoticeNormalRanking),
                          Json::Field("isNoticeEventRanking", &Self::isNoticeEventRanking),
                          Json::Field("rankingNormalData", &Self::rankingNormalData),
                          Json::Field("rankingEventData", &Self::rankingEventData),
                          Json::Field("bestRecord", &Self::bestRecord)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
