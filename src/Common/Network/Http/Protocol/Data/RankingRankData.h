#pragma once

#include <cstdint>
#include <tuple>

#include "Common/Json/Field.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

struct RankingRankData {
    std::int32_t score = 0;
    std::int32_t rank = 0;

    template <class Self = RankingRankData>
    static constexpr auto Fields() {
        return std::tuple{Json::Field("score", &Self::score), Json::Field("rank", &Self::rank)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol::Data
