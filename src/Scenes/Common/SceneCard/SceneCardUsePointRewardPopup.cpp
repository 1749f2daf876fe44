/*
 * Opens the list of rewards a scene card earns by its use points. Create has the template loaded
 * and passes the new popup to initWith, which makes one row per reward, lets each row draw itself
 * against the card's points, and sets the texts and the close action. The caller's onPopup runs
 * after that, so it finds the popup already filled.
 */
#include "Scenes/Common/SceneCard/SceneCardUsePointRewardPopup.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Popup/CopiedRows.h"
#include "Scenes/Common/Popup/OpenFromTemplate.h"
#include "Scenes/Common/SceneCard/UISceneCardUsePointRewardElement.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::SceneCard {

void SceneCardUsePointRewardPopup::Create(const SceneCardDetailData& data,
                                          std::function<void(const SceneCardDetailData&)> onPopup) {
    Popup::OpenFromTemplate<SceneCardUsePointRewardPopup>(
        Dialog::AssetPath(
            Dialog::AssetBundleItem::Scenes__Common__SceneCard__UITemplates__SceneAchievementList),
        "scene-card use-point rewards",
        [data, onPopup = std::move(onPopup)](SceneCardUsePointRewardPopup& popup) {
            popup.initWith(data);
            if (onPopup) {
                onPopup(data);
            }
        });
}

void SceneCardUsePointRewardPopup::initWith(const SceneCardDetailData& data) {
    namespace Data = Zavel::Common::Network::Http::Protocol::Data;
    // A record without a reward list counts as an empty one, so no row is drawn.
    const std::vector<Data::SceneCardUsePointRewardData> rewards =
        data.usePointRewards.value_or(std::vector<Data::SceneCardUsePointRewardData>{});
    // Without user data the card counts as never used, and the rows are compared with 0 points.
    const std::int32_t usePoint = data.userData ? data.userData->usePoint : 0;
    // Asks for as many rows as there are rewards, so elements[i] belongs to rewards[i]. The
    // original serves as the first row: three rewards need two copies.
    const auto elements =
        Popup::CopyRowsOf(*rewardElementOriginal, *rewardElementParentTransform, rewards.size());
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        elements[i]->Redraw(usePoint, rewards[i]);
    }
    cardNameText->SetTextFromMessageMasterId(data.sceneCardNameMsgId);
    titelText->SetTextFromMessageMasterId("G_cardDetail_scenecard_005");
    engine::Ref<SceneCardUsePointRewardPopup> self = this;
    closeButton->SetOnClickAction([self] {
        if (self) {
            // The owner is the template's root, so the dim screen goes together with the frame and
            // the popup beneath can be tapped again.
            engine::SceneObject::Destroy(&self->Owner());
        }
    });
}

// The row original and its parent matter most here: left on the template, they would make
// CopyRowsOf add rows to the template itself.
void SceneCardUsePointRewardPopup::OnCloned(const engine::CloneMap& map) {
    titelText = map.Remap(titelText);
    cardNameText = map.Remap(cardNameText);
    rewardElementParentTransform = map.Remap(rewardElementParentTransform);
    rewardElementOriginal = map.Remap(rewardElementOriginal);
    closeButton = map.Remap(closeButton);
}

}  // namespace Zavel::Scenes::Common::SceneCard
