/*
 * Shows the player's icon and lets a tap on its button replace it through the icon popup. Init and
 * a confirmed change both go through showIcon, which records the id and requests the picture. The
 * recorded id is what the popup opens with next time, and popupOpen keeps a second popup from
 * opening.
 */
#include "Scenes/MyProfile/Contents/Profile/UIPlayerIcon.h"

#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangePopup.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::MyProfile::Contents::Profile {

void UIPlayerIcon::Init(const std::string& userIconId,
                        Zavel::Common::Utility::LoadChecker* checker) {
    showIcon(userIconId, checker);
    if (!changPlayerIconButton) {
        return;
    }
    // The callbacks can outlive this component, so they hold a Ref and test it before touching
    // anything.
    engine::Ref<UIPlayerIcon> self(this);
    changPlayerIconButton->SetOnClickAction([self] {
        // One popup at a time: a tap while the list is out or the popup is up opens nothing.
        if (!self || self->popupOpen) {
            return;
        }
        // Set before Open, so the flag is already up if a callback runs during the call.
        self->popupOpen = true;
        ProfileChange::ProfileIconChangePopup::Open(
            self->selectedProfileIconId,
            [self](const ProfileChange::ProfileIconChangeResultData& result) {
                if (!self) {
                    return;
                }
                self->popupOpen = false;
                // Nothing waits for the new picture: it shows when it arrives.
                if (result.IsChange) {
                    self->showIcon(result.IconId, nullptr);
                }
            },
            [self] {
                // This way out brings no result: the icon stays as it is, and the button works
                // again.
                if (self) {
                    self->popupOpen = false;
                }
            });
    });
}

void UIPlayerIcon::showIcon(const std::string& id, Zavel::Common::Utility::LoadChecker* checker) {
    using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;
    // Recorded before the picture arrives, so SelectedProfileIconId gives the new id at once.
    selectedProfileIconId = id;
    Zavel::Scenes::Common::ChromeLoads::Current().Sprite(
        ProfileIconIdLoader::GetPath(id), checker,
        Zavel::Scenes::Common::SetSpriteOnArrival(playerIcon));
}

void UIPlayerIcon::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    playerIcon = map.Remap(playerIcon);
    changPlayerIconButton = map.Remap(changPlayerIconButton);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
