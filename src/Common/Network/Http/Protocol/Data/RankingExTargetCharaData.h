#pragma once

#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingExTargetCharaData {
    std::string charaNameMsgId;
    std::string charaIconId;
    bool isWeeksExChara = false;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("charaNameMsgId", &RankingExTargetCharaData::charaNameMsgId),
                          Json::Field("charaIconId", &RankingExTargetCharaData::charaIconId),
                          Json::Field("isWeeksExChara", &RankingExTargetCharaData::isWeeksExChara)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
