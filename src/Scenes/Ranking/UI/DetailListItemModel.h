#pragma once

#include <optional>
#include <utility>

#include "Common/Network/Http/Protocol/Data/RankingPlayerData.h"
#include "Common/UIComponents/UICellRecycleScrollView/IRecycleCellData.h"

namespace Zavel::Scenes::Ranking::UI {

// One player of a detail list; without a player, the blank row that ends the list.
class DetailListItemModel
    : public Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData {
public:
    using RankingPlayerData = Zavel::Common::Network::Http::Protocol::Data::RankingPlayerData;

    DetailListItemModel() = default;
    explicit DetailListItemModel(RankingPlayerData data) : PlayerData(std::move(data)) {}

    std::optional<RankingPlayerData> PlayerData;
};

}  // namespace Zavel::Scenes::Ranking::UI
