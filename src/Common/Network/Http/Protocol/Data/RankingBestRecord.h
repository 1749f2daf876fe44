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

    template <class Self = RankingBestRecord>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &Self::score),
                          Json::Field("charaIconId", &Self::charaIconId),
                          Json::Field("charaNameMsgId", &Self::charaNameMsgId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
