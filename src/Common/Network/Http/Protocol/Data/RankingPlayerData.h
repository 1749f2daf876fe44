#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingPlayerData {
    std::int32_t userNo = 0;
    std::int32_t rank = 0;
    std::int32_t score = 0;
    std::string titleMsgId;
    std::string playerName;
    std::string profileIconId;
    std::string fuboIconId;

    template <class Self = RankingPlayerData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &Self::userNo),
                          Json::Field("rank", &Self::rank),
                          Json::Field("score", &Self::score),
                          Json::Field("titleMsgId", &Self::titleMsgId),
                          Json::Field("playerName", &Self::playerName),
                          Json::Field("profileIconId", &Self::profileIconId),
                          Json::Field("fuboIconId", &Self::fuboIconId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
