#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingGroupData {
    std::string rankingGroupId;
    std::string rankingGroupMsgId;
    std::string rankingGroupSubId;

    template <class Self = RankingGroupData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingGroupId", &Self::rankingGroupId),
                          Json::Field("rankingGroupMsgId", &Self::rankingGroupMsgId),
                          Json::Field("rankingGroupSubId", &Self::rankingGroupSubId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
