/*
 * Shows a class's rank ranges by cloning a hidden template row once for each reward, in the order
 * given, and keeps the new rows for Rows().
 */
#include "Scenes/Ranking/Popup/UICharaRankingRewardList.h"

#include "Scenes/Ranking/Popup/UICharaRankingRewardListItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking::Popup {

// Meant for one call per list, since rows are added to those already there. An empty vector leaves
// just the hidden template.
void UICharaRankingRewardList::Init(const std::vector<RankingRewardData>& rewards) {
    objOriginalListItem->Owner().SetActive(false);
    for (std::size_t position = 0; position < rewards.size(); ++position) {
        engine::SceneObject* copy = engine::SceneObject::Instantiate(objOriginalListItem->Owner(),
                                                                     listContent.Get(), false);
        copy->SetActive(true);
        auto* row = copy->GetComponent<UICharaRankingRewardListItem>();
        // The position picks the row's panel, so the rewards must come in display order.
        row->Init(position, rewards[position]);
        rows.emplace_back(row);
    }
}

void UICharaRankingRewardList::OnCloned(const engine::CloneMap& map) {
    listContent = map.Remap(listContent);
    objOriginalListItem = map.Remap(objOriginalListItem);
    // A copy starts with no rows of its own; Init fills them in.
    rows.clear();
}

}  // namespace Zavel::Scenes::Ranking::Popup
