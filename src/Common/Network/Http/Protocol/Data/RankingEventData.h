#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingEventCharaData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingEventData {
    std::string rankingNameMsgId;
    std::optional<Utility::DateTime> startTime;
    std::optional<Utility::DateTime> limitTime;
    std::optional<std::vector<RankingEventCharaData>> eventCharaDataList;

    template <class Self = RankingEventData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingNameMsgId", &Self::rankingNameMsgId),
                          Json::Field("startTime", &Self::startTime),
                          Json::Field("limitTime", &Self::limitTime),
                          Json::Field("eventCharaDataList", &Self::eventCharaDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
