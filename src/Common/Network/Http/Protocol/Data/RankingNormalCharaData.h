#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/CharaType.h"
#include "Common/Network/Http/Protocol/Data/RankingCharaGroupData.h"
#include "Common/Network/Http/Protocol/Data/RankingClassData.h"
#include "Common/Network/Http/Protocol/Data/RankingExTargetCharaData.h"
#include "Common/Network/Http/Protocol/Data/RankingGroupData.h"
#include "Common/Network/Http/Protocol/Data/RankingRankData.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingNormalCharaData {
    std::string rankingPeriodId;
    std::optional<RankingCharaGroupData> rankingCharaGroupData;
    CharaType charaType{};
    std::string charaNameMsgId;
    std::string charaId;
    std::string fuboIconId;
    std::optional<RankingClassData> rankingClassData;
    std::optional<RankingGroupData> rankingGroupData;
    std::optional<RankingRankData> rankData;
    bool isPickup = false;
    bool isPossess = false;
    std::optional<std::vector<RankingExTargetCharaData>> exTargetCharaDataList;

    template <class Self = RankingNormalCharaData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingPeriodId", &Self::rankingPeriodId),
                          Json::Field("rankingCharaGroupData", &Self::rankingCharaGroupData),
                          Json::Field("charaType", &Self::charaType),
                          Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                          Json::Field("charaId", &Self::charaId),
                          Json::Field("fuboIconId", &Self::fuboIconId),
                          Json::Field("rankingClassData", &Self::rankingClassData),
                          Json::Field("rankingGroupData", &Self::rankingGroupData),
                          Json::Field("rankData", &Self::rankData),
                          Json::Field("isPickup", &Self::isPickup),
                          Json::Field("isPossess", &Self::isPossess),
                          Json::Field("exTargetCharaDataList", &Self::exTargetCharaDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
