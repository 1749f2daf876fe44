#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingPlayerData.h"
#include "Scenes/Ranking/UIRankingRecycleList.h"

namespace Zavel::Scenes::Ranking::UI {

// The recycling list of one detail tab: one model a player in the server's order, then the
// blank row; none at all for a missing or empty list. The surrounding players' list opens where
// the own row shows.
class UIRankingDetailList : public Zavel::Scenes::Ranking::UIRankingRecycleList {
public:
    using RankingPlayerData = Zavel::Common::Network::Http::Protocol::Data::RankingPlayerData;

    void Init(const std::optional<std::vector<RankingPlayerData>>& playerData,
              std::function<void(std::int32_t userNo)> callbackProfile, bool isScrollMyPosition);
};

}  // namespace Zavel::Scenes::Ranking::UI
