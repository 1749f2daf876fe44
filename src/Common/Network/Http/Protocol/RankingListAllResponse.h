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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("resultCode", &RankingListAllResponse::resultCode),
            Json::Field("isJoinRanking", &RankingListAllResponse::isJoinRanking),
            Json::Field("isNoticeNormalRanking", &RankingListAllResponse::isNoticeNormalRanking),
            Json::Field("isNoticeEventRanking", &RankingListAllResponse::isNoticeEventRanking),
            Json::Field("rankingNormalData", &RankingListAllResponse::rankingNormalData),
            Json::Field("rankingEventData", &RankingListAllResponse::rankingEventData),
            Json::Field("bestRecord", &RankingListAllResponse::bestRecord)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
