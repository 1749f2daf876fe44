#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingClassData {
    std::string rankingClassId;
    std::string rankingClassMsgId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingClassId", &RankingClassData::rankingClassId),
                          Json::Field("rankingClassMsgId", &RankingClassData::rankingClassMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
