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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("rankingPeriodId", &RankingNormalCharaData::rankingPeriodId),
            Json::Field("rankingCharaGroupData", &RankingNormalCharaData::rankingCharaGroupData),
            Json::Field("charaType", &RankingNormalCharaData::charaType),
            Json::Field("charaNameMsgId", &RankingNormalCharaData::charaNameMsgId),
            Json::Field("charaId", &RankingNormalCharaData::charaId),
            Json::Field("fuboIconId", &RankingNormalCharaData::fuboIconId),
            Json::Field("rankingClassData", &RankingNormalCharaData::rankingClassData),
            Json::Field("rankingGroupData", &RankingNormalCharaData::rankingGroupData),
            Json::Field("rankData", &RankingNormalCharaData::rankData),
            Json::Field("isPickup", &RankingNormalCharaData::isPickup),
            Json::Field("isPossess", &RankingNormalCharaData::isPossess),
            Json::Field("exTargetCharaDataList", &RankingNormalCharaData::exTargetCharaDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
