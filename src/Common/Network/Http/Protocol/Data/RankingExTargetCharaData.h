#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingExTargetCharaData {
    std::string charaNameMsgId;
    std::string charaIconId;
    bool isWeeksExChara = false;

    template <class Self = RankingExTargetCharaData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaNameMsgId", &Self::charaNameMsgId),
                          Json::Field("charaIconId", &Self::charaIconId),
                          Json::Field("isWeeksExChara", &Self::isWeeksExChara)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
