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

    template <class Self = RankingEventCharaData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingPeriodId", &Self::rankingPeriodId),
                          Json::Field("rankingNameMsgId", &Self::rankingNameMsgId),
                          Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                          Json::Field("charaId", &Self::charaId),
                          Json::Field("fuboIconId", &Self::fuboIconId),
                          Json::Field("rankData", &Self::rankData),
                          Json::Field("isIncludedInGacha", &Self::isIncludedInGacha),
                          Json::Field("isPossess", &Self::isPossess)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
