/*
 * Fills one reward row from its data and the card's current use point, writing to parts that
 * OnCloned first points at the copy instead of the template.
 */
#include "Scenes/Common/SceneCard/UISceneCardUsePointRewardElement.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Icon/ItemIconFactory.h"
#include "Scenes/Common/Icon/PlaceIcon.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::SceneCard {

void UISceneCardUsePointRewardElement::Redraw(std::int32_t currentUsePoint,
                                              const RewardData& data) {
    // A row without a main reward item asks for no icon and leaves the area as it is.
    if (data.mainRewardItem) {
        // The callback keeps its own reference to the area, so it needs nothing from this row.
        engine::Ref<engine::SceneObject> place = rewardIconArea;
        Icon::ItemIconFactory::CreateIcon(
            Icon::ItemIcon::IconType::S, *data.mainRewardItem, nullptr,
            [place](engine::SceneObject* icon) { Icon::PlaceIcon(place, icon); });
    }
    // Inclusive: a reward at 100 is marked at 100 but not at 99.
    getIcon->SetActive(currentUsePoint >= data.usePoint);
    conditionText->SetTextFromMessageMasterIdFormat("G_cardDetail_scenecard_006", data.usePoint);
    rewardText->SetText(data.rewardDescText);
}

void UISceneCardUsePointRewardElement::OnCloned(const engine::CloneMap& map) {
    rewardIconArea = map.Remap(rewardIconArea);
    getIcon = map.Remap(getIcon);
    conditionText = map.Remap(conditionText);
    rewardText = map.Remap(rewardText);
}

}  // namespace Zavel::Scenes::Common::SceneCard
