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

    static constexpr auto Fields() {
        return std::tuple{
            Json::Field("topPlayerDataList", &RankingDetailResponse::topPlayerDataList),
            Json::Field("surroundingPlayerDataList",
                        &RankingDetailResponse::surroundingPlayerDataList)};
    }
};

}  // namespace Zavel::Common::Network::Http::Protocol
