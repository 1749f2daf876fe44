#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingGroupData {
    std::string rankingGroupId;
    std::string rankingGroupMsgId;
    std::string rankingGroupSubId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingGroupId", &RankingGroupData::rankingGroupId),
                          Json::Field("rankingGroupMsgId", &RankingGroupData::rankingGroupMsgId),
                          Json::Field("rankingGroupSubId", &RankingGroupData::rankingGroupSubId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
