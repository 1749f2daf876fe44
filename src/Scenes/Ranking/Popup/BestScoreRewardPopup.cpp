/*
 * Builds the popup from a downloaded template in a single pass: texts, the OK handler, then one
 * copied row for each reward item. The hidden row that came with the template serves as the
 * pattern and is never filled itself. The copies are also kept in rows, in the order of the reward
 * list, which is used as it comes without sorting.
 */
#include "Scenes/Ranking/Popup/BestScoreRewardPopup.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Ranking/Popup/UIBestScoreRewardListItem.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking::Popup {

namespace Dialog = Zavel::Scenes::Common::Dialog;

BestScoreRewardPopup* BestScoreRewardPopup::Open(
    const std::vector<RankingBestScoreRewardData>& rewardList, std::int32_t bestScore) {
    engine::SceneObject* made = Dialog::InstantiateDownloadedTemplate(
        Dialog::AssetBundleItem::Scenes__Ranking__UITemplates__RankingScoreBonus);
    auto* popup = made->GetComponent<BestScoreRewardPopup>();
    popup->textTitle->SetTextFromMessageMasterId("G_ranking_dialog_0020");
    popup->textInfo->SetTextFromMessageMasterId("G_ranking_dialog_0005");
    engine::Ref<BestScoreRewardPopup> self = popup;
    popup->buttonOk->SetOnClickAction([self] {
        if (self) {
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
    popup->objOriginalListItem->Owner().SetActive(false);
    for (const RankingBestScoreRewardData& reward : rewardList) {
        // The item list can be absent. Such a threshold adds no row, and the loop goes on to the
        // next one.
        if (!reward.itemDataList) {
            continue;
        }
        // A threshold with several items gives a row for each.
        for (const auto& item : *reward.itemDataList) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(
                popup->objOriginalListItem->Owner(), popup->listContent.Get(), false);
            // The pattern was switched off above, so each copy has to be switched on by itself.
            copy->SetActive(true);
            auto* row = copy->GetComponent<UIBestScoreRewardListItem>();
            // Reaching a threshold exactly counts: with a best score of 5000, rewards at 3000 and
            // 5000 are passed as reached and one at 8000 is not.
            row->Init(reward.score, item, bestScore >= reward.score);
            popup->rows.emplace_back(row);
        }
    }
    return popup;
}

void BestScoreRewardPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    textTitle = map.Remap(textTitle);
    textInfo = map.Remap(textInfo);
    buttonOk = map.Remap(buttonOk);
    listContent = map.Remap(listContent);
    objOriginalListItem = map.Remap(objOriginalListItem);
}

}  // namespace Zavel::Scenes::Ranking::Popup
