/*
 * Opens a popup that lists friends, one row for each entry, by cloning a row kept inside the
 * template. Open creates the popup and calls Initialize on it, or returns null when it can't be
 * made. The close button destroys the popup's object.
 */
#include "Scenes/StageMap/StageMapStageFriendPopup.h"

#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapStageFriendPopupUser.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::StageMap {

StageMapStageFriendPopup* StageMapStageFriendPopup::Open(
    const std::vector<FriendInfo>& friendDataList) {
    auto* popup = InstantiatePopupOrClose<StageMapStageFriendPopup>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageFriendPopup__UITemplates__StageFriendPopup,
        "stage friend popup", nullptr);
    if (popup) {
        popup->Initialize(friendDataList);
    }
    return popup;
}

void StageMapStageFriendPopup::Initialize(const std::vector<FriendInfo>& friendDataList) {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_popup_002);
    if (titleText) {
        titleText->SetTextFromMessageMasterId("G_stage_friend_title");
    }
    if (closeButton) {
        engine::Ref<StageMapStageFriendPopup> self(this);
        // The handler tests the reference before use, so a click that arrives after the popup is
        // destroyed does nothing.
        closeButton->SetOnClickAction([self] {
            if (self) {
                engine::SceneObject::Destroy(&self->Owner());
            }
        });
    }
    // Without a row to copy or a place to put it, the popup still opens with its title and close
    // button.
    if (!userCloneBase || !contentArea) {
        return;
    }
    // The pattern row is hidden so that it doesn't appear as an entry; with an empty list no row
    // shows.
    userCloneBase->Owner().SetActive(false);
    for (const FriendInfo& friendInfo : friendDataList) {
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(userCloneBase->Owner(), contentArea.Get(), false);
        auto* user = made->GetComponent<StageMapStageFriendPopupUser>();
        user->Initialize(friendInfo);
        users.emplace_back(user);
    }
}

void StageMapStageFriendPopup::OnCloned(const engine::CloneMap& map) {
    // Exchanges the template's references for the clone's own, so that rows are added to this
    // popup and not to the template.
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    closeButton = map.Remap(closeButton);
    contentArea = map.Remap(contentArea);
    userCloneBase = map.Remap(userCloneBase);
}

}  // namespace Zavel::Scenes::StageMap
