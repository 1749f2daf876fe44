/*
 * Fills one panel in one of two modes, three-star reward or chest drops. Both Init methods set the
 * title, hide the pattern item, choose between list and message, and then create one item copy per
 * entry, passing the caller's load checker to each. They differ in the lock: chest drops can be
 * locked, which replaces the list with a message, while the three-star reward has no such state.
 */
#include "Scenes/Common/PuzzleSetup/StageRewardListPopup/UIStageRewardPanel.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup {

void UIStageRewardPanel::InitThreeStarRewardList(
    const std::vector<UIStageRewardItem::ItemData>& itemDataList, bool isGetItem,
    Zavel::Common::Utility::LoadChecker* checker) {
    setRewardType(RewardType::ThreeStar);
    stageRewardItem->Owner().SetActive(false);
    // The second argument is fixed to true since this reward has no lock; only an empty list
    // brings up the message.
    activeNoItemMessage(itemDataList.empty(), true);
    stageRewardItemListRoot->SetActive(!itemDataList.empty());
    dropItemTipsRoot->SetActive(false);
    for (const auto& itemData : itemDataList) {
        newItem()->SetItemData(itemData, isGetItem, checker);
    }
}

void UIStageRewardPanel::InitDropItemList(
    const std::vector<UIStageRewardItem::ChestItemDetailData>& itemDataList,
    bool isUnlockedDropChest, Zavel::Common::Utility::LoadChecker* checker) {
    setRewardType(RewardType::DropItem);
    stageRewardItem->Owner().SetActive(false);
    activeNoItemMessage(itemDataList.empty(), isUnlockedDropChest);
    // List and tips appear together. With four drops and a locked chest both stay hidden and the
    // locked message shows; with an unlocked chest and no drops they are hidden too, but the
    // message says there are no items.
    const bool showsList = isUnlockedDropChest && !itemDataList.empty();
    stageRewardItemListRoot->SetActive(showsList);
    dropItemTipsRoot->SetActive(showsList);
    dropItemTipsText->SetTextFromMessageMasterId("G_Stage_RewardList_Notice");
    // No item copies are made for a locked chest, so no icon loads are added to the checker
    // either.
    if (!isUnlockedDropChest) {
        return;
    }
    for (const auto& chest : itemDataList) {
        newItem()->SetDropItemData(chest, checker);
    }
}

void UIStageRewardPanel::setRewardType(RewardType type) {
    rewardType = type;
    panelTitleText->SetTextFromMessageMasterId(type == RewardType::ThreeStar
                                                   ? "G_Stage_RewardList_StarRewardTitle"
                                                   : "G_Stage_RewardList_TreasureRewardTitle");
}

void UIStageRewardPanel::activeNoItemMessage(bool isNoItem, bool isUnlock) {
    // The lock is tested first and wins over an empty list.
    if (!isUnlock) {
        noItemMessageTextRoot->SetActive(true);
        noItemMessageText->SetTextFromMessageMasterId("G_Stage_RewardList_NotOpenTreasureMsg");
        return;
    }
    noItemMessageTextRoot->SetActive(isNoItem);
    if (isNoItem) {
        noItemMessageText->SetTextFromMessageMasterId("G_Stage_RewardList_NonItemMsg");
    }
}

// Clones the pattern item beside itself; the pattern was deactivated by the Init method, hence the
// activation of the copy. Each call adds another item and earlier copies are not removed.
UIStageRewardItem* UIStageRewardPanel::newItem() {
    engine::SceneObject* copy = engine::SceneObject::Instantiate(
        stageRewardItem->Owner(), stageRewardItem->Owner().Parent(), false);
    copy->SetActive(true);
    return copy->GetComponent<UIStageRewardItem>();
}

// Each widget reference has to be remapped here, or filling the copy would change the template's
// widgets.
void UIStageRewardPanel::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    panelTitleText = map.Remap(panelTitleText);
    stageRewardItemListRoot = map.Remap(stageRewardItemListRoot);
    stageRewardItem = map.Remap(stageRewardItem);
    dropItemTipsRoot = map.Remap(dropItemTipsRoot);
    dropItemTipsText = map.Remap(dropItemTipsText);
    noItemMessageTextRoot = map.Remap(noItemMessageTextRoot);
    noItemMessageText = map.Remap(noItemMessageText);
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup::StageRewardListPopup
