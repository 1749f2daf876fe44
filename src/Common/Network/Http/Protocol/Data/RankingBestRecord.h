#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingBestRecord {
    std::int32_t score = 0;
    std::string charaIconId;
    std::string charaNameMsgId;

    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &RankingBestRecord::score),
                          Json::Field("charaIconId", &RankingBestRecord::charaIconId),
                          Json::Field("charaNameMsgId", &RankingBestRecord::charaNameMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
