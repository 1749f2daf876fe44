#pragma once

#include <optional>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingRankData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingEventCharaData {
    std::string rankingPeriodId;
    std::string rankingNameMsgId;
    std::string charaNameMsgId;
    std::string charaId;
    std::string fuboIconId;
    std::optional<RankingRankData> rankData;
    bool isIncludedInGacha = false;
    bool isPossess = false;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("rankingPeriodId", &RankingEventCharaData::rankingPeriodId),
            Json::Field("rankingNameMsgId", &RankingEventCharaData::rankingNameMsgId),
            Json::Field("charaNameMsgId", &RankingEventCharaData::charaNameMsgId),
            Json::Field("charaId", &RankingEventCharaData::charaId),
            Json::Field("fuboIconId", &RankingEventCharaData::fuboIconId),
            Json::Field("rankData", &RankingEventCharaData::rankData),
            Json::Field("isIncludedInGacha", &RankingEventCharaData::isIncludedInGacha),
            Json::Field("isPossess", &RankingEventCharaData::isPossess)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
