#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingCharaGroupData {
    std::string rankingCharaGroupId;
    std::string rankingCharaGroupMsgId;

    template <class Self = RankingCharaGroupData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingCharaGroupId", &Self::rankingCharaGroupId),
                          Json::Field("rankingCharaGroupMsgId", &Self::rankingCharaGroupMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
