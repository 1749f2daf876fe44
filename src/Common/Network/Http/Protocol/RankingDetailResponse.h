#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "Common/Json/Field.h"
#include "Common/Network/Http/Protocol/Data/RankingPlayerData.h"

namespace Zavel::Common::Network::Http::Protocol {

struct RankingDetailResponse {
    std::optional<std::vector<Data::RankingPlayerData>> topPlayerDataList;
    std::optional<std::vector<Data::RankingPlayerData>> surroundingPlayerDataList;

    template <class Self = RankingDetailResponse>
    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("topPlayerDataList", &Self::topPlayerDataList),
            Json::Field("surroundingPlayerDataList", &Self::surroundingPlayerDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
