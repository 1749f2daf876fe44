/*
 * Fills one rank-range row: a panel chosen by position, the rank text, and a cloned cell for each
 * reward item.
 */
#include "Scenes/Ranking/Popup/UICharaRankingRewardListItem.h"

#include <algorithm>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Ranking/Popup/UIRewardItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Ranking::Popup {

void UICharaRankingRewardListItem::Init(std::size_t position, const RankingRewardData& data) {
    // With no panels, size() - 1 would wrap round to a huge index, so the panel is left as it is.
    if (!spritePanels.empty()) {
        // With four panels, position 1 takes panel 1 and position 6 takes min(6, 3) = 3.
        imagePanel->SetSprite(spritePanels[std::min(position, spritePanels.size() - 1)]);
    }
    // A range of one rank, such as 1 to 1, prints a single number; 4 to 10 prints both ends.
    if (data.rankMin == data.rankMax) {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0014", data.rankMin);
    } else {
        textRank->SetTextFromMessageMasterIdFormat("G_ranking_dialog_0015", data.rankMin,
                                                   data.rankMax);
    }
    objItemBase->Owner().SetActive(false);
    // The item list is optional. The template cell is already hidden by now, so a range without
    // items shows none.
    if (!data.itemDataList) {
        return;
    }
    for (const auto& item : *data.itemDataList) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(objItemBase->Owner(), itemOffset.Get(), false);
        copy->SetActive(true);
        copy->GetComponent<UIRewardItem>()->Init(item, nullptr);
    }
}

// The panel sprites need no remapping, as they are not parts of the cloned object.
void UICharaRankingRewardListItem::OnCloned(const engine::CloneMap& map) {
    imagePanel = map.Remap(imagePanel);
    textRank = map.Remap(textRank);
    itemOffset = map.Remap(itemOffset);
    objItemBase = map.Remap(objItemBase);
}

}  // namespace Zavel::Scenes::Ranking::Popup
