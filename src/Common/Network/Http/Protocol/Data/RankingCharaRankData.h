#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The player's rank in one ranking character group.
struct RankingCharaRankData {
    std::string rankingCharaGroupId;
    std::int64_t rank = 0;

    template <class Self = RankingCharaRankData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("rankingCharaGroupId", &Self::rankingCharaGroupId),
                          Json::Field("rank", &Self::rank)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
