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

    static constexpr auto Fields() {
        return std::tuple{Json::Field("userNo", &RankingPlayerData::userNo),
                          Json::Field("rank", &RankingPlayerData::rank),
                          Json::Field("score", &RankingPlayerData::score),
                          Json::Field("titleMsgId", &RankingPlayerData::titleMsgId),
                          Json::Field("playerName", &RankingPlayerData::playerName),
                          Json::Field("profileIconId", &RankingPlayerData::profileIconId),
                          Json::Field("fuboIconId", &RankingPlayerData::fuboIconId)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
