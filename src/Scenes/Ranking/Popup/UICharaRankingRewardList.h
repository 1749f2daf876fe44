/*
 * Declares the list that turns a class's rank rewards into rows. Init needs both public references
 * set, and Rows() is empty until it has run.
 */
#pragma once

#include <vector>

#include "Common/Network/Http/Protocol/Data/RankingRewardData.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Ranking::Popup {

class UICharaRankingRewardListItem;

// One class's rank ranges, a row each, in a scrolling column.
class UICharaRankingRewardList : public engine::Component {
public:
    using RankingRewardData = Zavel::Common::Network::Http::Protocol::Data::RankingRewardData;

    void Init(const std::vector<RankingRewardData>& rewards);
    void OnCloned(const engine::CloneMap& map) override;
    const std::vector<engine::Ref<UICharaRankingRewardListItem>>& Rows() const { return rows; }

    engine::Ref<engine::SceneObject> listContent;
    // The template row: Init hides it and clones it, so it is not among Rows().
    engine::Ref<UICharaRankingRewardListItem> objOriginalListItem;

private:
    // In the order of the rewards, so index 0 is the first range.
    std::vector<engine::Ref<UICharaRankingRewardListItem>> rows;
};

}  // namespace Zavel::Scenes::Ranking::Popup
