#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingCharaGroupData {
    std::string rankingCharaGroupId;
    std::string rankingCharaGroupMsgId;

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("rankingCharaGroupId", &RankingCharaGroupData::rankingCharaGroupId),
            Json::Field("rankingCharaGroupMsgId", &RankingCharaGroupData::rankingCharaGroupMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
