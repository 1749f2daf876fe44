/*
 * Groups a map's star rewards by star count and shows one group's items in a popup.
 * GroupByStarCount yields the groups; Open takes one count with its items, makes the popup from
 * its template and hands everything to Initialize. Initialize fills the texts and rows and ties OK
 * to the close callback, which the popup holds until the click.
 */
#include "Scenes/StageMap/StageMapStarRewardPopup.h"

#include <map>

#include "Common/Master/MasterManager.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StageMap/StageMapMessageText.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapRewardRows.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

std::vector<StageMapStarRewardPopup::Group> StageMapStarRewardPopup::GroupByStarCount(
    const std::vector<StarRewardData>& rewards) {
    // The map's ascending keys give the groups their order: rewards listed for 10, 5 and 10 stars
    // come out as 5, then 10 with two items.
    std::map<std::int32_t, std::vector<ItemData>> byCount;
    for (const StarRewardData& reward : rewards) {
        // A reward without an item is skipped before the map is touched, so a count with no items
        // gets no group.
        if (reward.itemData) {
            byCount[reward.starCount].push_back(*reward.itemData);
        }
    }
    return {byCount.begin(), byCount.end()};
}

StageMapStarRewardPopup* StageMapStarRewardPopup::Open(const std::string& stageMapNameMsgId,
                                                       std::int32_t starCount,
                                                       const std::vector<ItemData>& items,
                                                       std::function<void()> onClose) {
    auto* popup = InstantiatePopupOrClose<StageMapStarRewardPopup>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageMapStarGetPopup__UITemplates__StageMapStarGetPopup,
        "star reward popup", onClose);
    if (!popup) {
        return nullptr;
    }
    popup->Initialize(stageMapNameMsgId, starCount, items, std::move(onClose));
    return popup;
}

void StageMapStarRewardPopup::Initialize(const std::string& stageMapNameMsgId,
                                         std::int32_t starCount, const std::vector<ItemData>& items,
                                         std::function<void()> onClose) {
    onCloseCallback = std::move(onClose);
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_popup_002);
    if (okButton) {
        // The action holds a Ref and tests it on the click, as the popup may be gone by then.
        engine::Ref<StageMapStarRewardPopup> self(this);
        okButton->SetOnClickAction([self] {
            if (!self) {
                return;
            }
            DestroyThenClose(self->Owner(), std::move(self->onCloseCallback));
        });
    }
    if (starCountText) {
        starCountText->SetTextFromMessageMasterIdFormat("G_stageMap_reward_0004",
                                                        MasterText(stageMapNameMsgId), starCount);
    }
    if (dialogTitleText) {
        dialogTitleText->SetTextFromMessageMasterId("G_stageMap_reward_0005");
    }
    // Title and count are already set, so a template without these parts still opens, with no
    // rows.
    if (!rewardCloneBase || !rewardContentArea) {
        return;
    }
    rows = AddRewardRows(*rewardCloneBase, *rewardContentArea, items, "G_stageMap_reward_0006");
}

// Points the copy's parts at its own children instead of the template's. A new template Ref needs
// a line here too; the rows and the callback don't, as Initialize sets them on the copy.
void StageMapStarRewardPopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    okButton = map.Remap(okButton);
    starCountText = map.Remap(starCountText);
    dialogTitleText = map.Remap(dialogTitleText);
    rewardContentArea = map.Remap(rewardContentArea);
    rewardCloneBase = map.Remap(rewardCloneBase);
}

}  // namespace Zavel::Scenes::StageMap
