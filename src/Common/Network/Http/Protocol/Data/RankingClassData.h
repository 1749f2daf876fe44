#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingClassData {
    std::string rankingClassId;
    std::string rankingClassMsgId;

    template <class Self = RankingClassData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingClassId", &Self::rankingClassId),
                          Json::Field("rankingClassMsgId", &Self::rankingClassMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
