/*
 * Opens the celebration popup that fits the map's type and sets up what the normal and hard
 * versions share. Open creates the right class and hands the callbacks to its Initialize, while
 * the shared initialize stores them, silences the music and starts the fanfare. The end of the
 * fanfare reveals OK, and OK restarts the map's music, destroys the popup and runs the close
 * callback. Pictures arrive later through callbacks that check their target first.
 */
#include "Scenes/StageMap/StageMapClearPopup.h"

#include <string>
#include <utility>

#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/StageMapIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/StageMap/StageMapHardClearPopup.h"
#include "Scenes/StageMap/StageMapNormalClearPopup.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapReport.h"
#include "Scenes/StageMap/StageMapRewardRows.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageMap {

void StageMapClearPopup::Open(const Response& response, std::function<void()> onClose,
                              std::function<void()> playMapBgm) {
    using Zavel::Common::Network::Http::Protocol::Data::StageMapType;
    using Item = Zavel::Common::Resource::AssetBundle::AssetBundleItem;
    switch (response.stageMapType) {
        case StageMapType::normal:
            // The close callback is passed here without being moved, so it is still whole for
            // Initialize below. When no popup can be made the helper has dealt with it, and
            // nothing more is run here.
            if (auto* popup = InstantiatePopupOrClose<StageMapNormalClearPopup>(
                    Item::
                        Scenes__StageMap__StageMapClearPopup__UITemplates__NormalStageMapClearPopup,
                    "normal map clear popup", onClose)) {
                popup->Initialize(response, std::move(onClose), std::move(playMapBgm));
            }
            return;
        case StageMapType::hard:
            if (auto* popup = InstantiatePopupOrClose<StageMapHardClearPopup>(
                    Item::Scenes__StageMap__StageMapClearPopup__UITemplates__HardStageMapClearPopup,
                    "hard map clear popup", onClose)) {
                popup->Initialize(response, std::move(onClose), std::move(playMapBgm));
            }
            return;
    }
    // Reached only by a type outside the two cases, as both of them return.
    ReportOnce("OpenStageMapClearPopup Unknown stageMapType=" +
               std::to_string(static_cast<int>(response.stageMapType)));
    // No popup will ever close in this case, so the callback runs now; a caller waiting for it
    // would otherwise be stuck.
    if (onClose) {
        onClose();
    }
}

// False as well when the template has no OK button. It looks at the button's own active flag, not
// at its parents'.
bool StageMapClearPopup::IsOkShown() const {
    return okButton && okButton->Owner().ActiveSelf();
}

void StageMapClearPopup::initialize(const Response& response, std::function<void()> onClose,
                                    std::function<void()> playMapBgm) {
    using IdLoader = Zavel::Common::Resource::AssetBundle::Loader::IdLoader::StageMapIdLoader;
    onCloseCallback = std::move(onClose);
    playMapBgmAction = std::move(playMapBgm);
    // The handlers below may run after the popup is gone, so they hold this reference and test it
    // instead of using a bare this.
    engine::Ref<StageMapClearPopup> self(this);
    if (okButton) {
        okButton->Owner().SetActive(false);
        okButton->SetOnClickAction([self] {
            if (!self) {
                return;
            }
            // The music goes first because it is reached through the popup, which the next call
            // destroys. The close callback is moved out for the same reason.
            if (self->playMapBgmAction) {
                self->playMapBgmAction();
            }
            DestroyThenClose(self->Owner(), std::move(self->onCloseCallback));
        });
    }
    auto* sound = Zavel::Common::Sounds::SoundManager::Instance();
    sound->StopBgm();
    // OK only after the fanfare, so that the celebration is heard to its end.
    sound->LoadAndPlaySe(Zavel::Common::Sounds::SoundCueName::zvl_se_stagemap_clear, [self] {
        // The popup may have been destroyed before the fanfare ends, in which case there is no
        // button left to show.
        if (self && self->okButton) {
            self->okButton->Owner().SetActive(true);
        }
    });
    if (stageMapNameImage) {
        // Captures the image itself, as the callback needs nothing else from the popup.
        engine::Ref<engine::Image> name = stageMapNameImage;
        IdLoader::LoadStageMapNameTextClearImage(response.stageMapId, nullptr,
                                                 [name](engine::SpritePtr sprite) {
                                                     if (name) {
                                                         name->SetSprite(std::move(sprite));
                                                     }
                                                 });
    }
    if (dialogTitleText) {
        dialogTitleText->SetTextFromMessageMasterId("G_stageMap_reward_0002");
    }
    const auto& clearInfo = response.clearInfoData;
    // A present but empty reward list still takes this branch; only a missing list, clear info or
    // content area leads to the other.
    if (rewardCloneBase && rewardContentArea && clearInfo && clearInfo->stageMapClearRewardList) {
        rows = AddRewardRows(*rewardCloneBase, *rewardContentArea,
                             *clearInfo->stageMapClearRewardList, "G_stageMap_reward_0003");
    } else if (rewardCloneBase) {
        // Without rewards to copy into it, the template row would otherwise stand in the list as a
        // blank reward.
        rewardCloneBase->SetActive(false);
    }
}

void StageMapClearPopup::OnCloned(const engine::CloneMap& map) {
    // The base class remaps its own references first; the ones below belong to this class, and the
    // subclasses' own fields are not covered here.
    PopupBase::OnCloned(map);
    okButton = map.Remap(okButton);
    dialogTitleText = map.Remap(dialogTitleText);
    rewardContentArea = map.Remap(rewardContentArea);
    rewardCloneBase = map.Remap(rewardCloneBase);
    stageMapNameImage = map.Remap(stageMapNameImage);
    characterImage = map.Remap(characterImage);
}

}  // namespace Zavel::Scenes::StageMap
