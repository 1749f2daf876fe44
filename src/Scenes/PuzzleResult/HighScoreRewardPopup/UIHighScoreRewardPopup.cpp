/*
 * Opens the ranking reward popup and fills it with one row per rewarded item. Open instantiates
 * the template, sets the texts, has createListItem copy the pattern row, and wires the OK button
 * last. Each copy fills itself through SetRewardItemData. The close callback is kept in the popup
 * until OK is pressed.
 */
#include "Scenes/PuzzleResult/HighScoreRewardPopup/UIHighScoreRewardPopup.h"

#include <stdexcept>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup {

void UIHighScoreRewardItem::SetRewardItemData(
    std::int64_t score, const Zavel::Common::Network::Http::Protocol::Data::ItemData& rewardData) {
    // Only the placeholder image is switched off; its object stays as the holder the icon is
    // fitted to. The callback captures that reference and not this, so it does not go through the
    // row if the row is gone by then.
    itemIcon->SetEnabled(false);
    engine::Ref<engine::Image> holder = itemIcon;
    Scenes::Common::Icon::ItemIconFactory::CreateIcon(
        Scenes::Common::Icon::ItemIcon::IconType::S, rewardData, nullptr,
        [holder](engine::SceneObject* icon) {
            Scenes::Common::Icon::FitIconToHolder(holder, icon);
        });
    // The item's name is itself a message id, so it is looked up before it goes into the format
    // with the quantity.
    itemNameAndQtyText->SetTextFromMessageMasterIdFormat(
        "G_PuzzleResult_RankingReward_ItemWithNum",
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(rewardData.name),
        rewardData.qty);
    achieveScoreText->SetTextFromMessageMasterIdFormat("G_PuzzleResult_RankingReward_Score", score);
}

// Each row is a clone, so its references must be moved to its own parts; otherwise it would write
// into the pattern row's.
void UIHighScoreRewardItem::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    itemIcon = map.Remap(itemIcon);
    itemNameAndQtyText = map.Remap(itemNameAndQtyText);
    achieveScoreText = map.Remap(achieveScoreText);
}

UIHighScoreRewardPopup* UIHighScoreRewardPopup::Open(
    const std::vector<RewardData>& rankingScoreRewardDatas,
    std::function<void()> closePopupCallback) {
    engine::SceneObject* instance = Scenes::Common::Dialog::InstantiateDownloadedTemplate(
        Scenes::Common::Dialog::AssetBundleItem::
            Scenes__PuzzleResult__HighScoreRewardPopup__UITemplates__HighScoreRewardPopup);
    auto* popup = instance->GetComponent<UIHighScoreRewardPopup>();
    // The instance already exists at this point, so it is destroyed before the throw rather than
    // left in the scene.
    if (!popup) {
        engine::SceneObject::Destroy(instance);
        throw std::runtime_error("the ranking reward template holds no popup");
    }
    popup->closePopupCallback = std::move(closePopupCallback);
    popup->titleText->SetTextFromMessageMasterId("G_PuzzleResult_RankingReward_TitleMsg");
    popup->mainMessageText->SetTextFromMessageMasterId("G_PuzzleResult_RankingReward_TextMsg");
    popup->createListItem(rankingScoreRewardDatas);
    engine::Ref<UIHighScoreRewardPopup> self = popup;
    popup->okButton->SetOnClickAction([self] {
        if (!self) {
            return;
        }
        // The popup owns the callback, so it is moved out before the popup is destroyed; after
        // that only the local is used.
        std::function<void()> callback = std::move(self->closePopupCallback);
        engine::SceneObject::Destroy(&self->Owner());
        if (callback) {
            callback();
        }
    });
    return popup;
}

// Entries with two items and one item give three rows, the first two showing the same score.
void UIHighScoreRewardPopup::createListItem(
    const std::vector<RewardData>& rankingScoreRewardDatas) {
    engine::SceneObject& row = rewardListItem->Owner();
    // The pattern stays hidden for good, and each copy is switched on explicitly.
    row.SetActive(false);
    for (const RewardData& entry : rankingScoreRewardDatas) {
        // An entry without an item list counts as empty and adds no row.
        for (const auto& item :
             entry.itemDataList.value_or(decltype(entry.itemDataList)::value_type{})) {
            engine::SceneObject* copy = engine::SceneObject::Instantiate(row, row.Parent(), false);
            copy->SetActive(true);
            copy->GetComponent<UIHighScoreRewardItem>()->SetRewardItemData(entry.score, item);
        }
    }
}

void UIHighScoreRewardPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    okButton = map.Remap(okButton);
    mainMessageText = map.Remap(mainMessageText);
    rewardListItem = map.Remap(rewardListItem);
}

}  // namespace Zavel::Scenes::PuzzleResult::HighScoreRewardPopup
