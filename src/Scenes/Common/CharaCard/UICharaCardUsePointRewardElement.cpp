/*
 * Fills one reward row from the reward's data and the card's current use points. The texts and the
 * mark are set at once, while the icon is put in place by a callback.
 */
#include "Scenes/Common/CharaCard/UICharaCardUsePointRewardElement.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::CharaCard {

void UICharaCardUsePointRewardElement::Redraw(std::int64_t currentUsePoint,
                                              const RewardData& reward) {
    if (reward.rewardItem) {
        // The callback captures a copy of the area reference instead of `this`, so it doesn't need
        // the row itself when the icon comes.
        engine::Ref<engine::SceneObject> place = rewardArea;
        Icon::ItemIconFactory::CreateIcon(
            Icon::ItemIcon::IconType::S, *reward.rewardItem, nullptr,
            [place](engine::SceneObject* icon) { Icon::PlaceIcon(place, icon); });
    }
    // Reaching the exact value counts: for a reward at 500, 500 points show the mark and 499
    // don't.
    getIcon->SetActive(currentUsePoint >= reward.usePoint);
    conditionText->SetTextFromMessageMasterIdFormat("G_cardDetail_fubocard_010", reward.usePoint);
    rewardText->SetText(reward.rewardDescText);
}

void UICharaCardUsePointRewardElement::OnCloned(const engine::CloneMap& map) {
    rewardArea = map.Remap(rewardArea);
    getIcon = map.Remap(getIcon);
    conditionText = map.Remap(conditionText);
    rewardText = map.Remap(rewardText);
}

}  // namespace Zavel::Scenes::Common::CharaCard
