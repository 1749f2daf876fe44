#pragma once

#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Json/OrderedMap.h"
#include "Common/Network/Http/Protocol/Data/InformationData.h"
#include "Common/Network/Http/Protocol/Data/RankingCharaRankData.h"
#include "Common/Network/Http/Protocol/Data/UnlockData.h"
#include "Common/Network/Http/Protocol/Data/UnlockType.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The state of the footer menu: banners, feature locks and pick-up rankings.
struct FooterMenuData {
    std::vector<InformationData> informationList;
    Json::OrderedMap<UnlockType, UnlockData> unlockDataMap;
    std::vector<RankingCharaRankData> rankingCharaRankList;

    template <class Self = FooterMenuData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("informationList", &Self::informationList),
                          Json::Field("unlockDataMap", &Self::unlockDataMap),
                          Json::Field("rankingCharaRankList", &Self::rankingCharaRankList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
