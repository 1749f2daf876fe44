/*
 * Shows the player's profile title and lets a tap on its button replace it through the title
 * popup. Init and a confirmed change both go through setProfileTitleText, which records the id and
 * then picks the wording: a fixed message, the whole title or a shortened one. popupOpen is raised
 * while a popup is pending and lowered by either of its callbacks.
 */
#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangePopup.h"
#include "engine/core/clone_map.h"
#include "engine/text/utf.h"

namespace Zavel::Scenes::MyProfile::Contents::Profile {

void UIProfileTitle::Init(const std::string& profileTitleId) {
    setProfileTitleText(profileTitleId);
    if (!changeProfileTitleButton) {
        return;
    }
    engine::Ref<UIProfileTitle> self(this);
    changeProfileTitleButton->SetOnClickAction([self] {
        // One popup at a time: a tap while the list is out or the popup is up opens nothing.
        if (!self || self->popupOpen) {
            return;
        }
        self->popupOpen = true;
        ProfileChange::ProfileTitleChangePopup::Open(
            self->selectedProfileTitleId,
            [self](const ProfileChange::ProfileTitleChangeResultData& result) {
                if (!self) {
                    return;
                }
                // Lowered whether or not the title changed, or the button would stay dead after a
                // popup closed without a change.
                self->popupOpen = false;
                if (result.IsChange) {
                    self->setProfileTitleText(result.ProfileTitleId);
                }
            },
            [self] {
                if (self) {
                    self->popupOpen = false;
                }
            });
    });
}

// The id is stored first, so the selection is right even when there is no text to show it in.
void UIProfileTitle::setProfileTitleText(const std::string& id) {
    selectedProfileTitleId = id;
    if (!profileTitleText) {
        return;
    }
    if (id.empty()) {
        profileTitleText->SetTextFromMessageMasterId("G_profile_title_no_set");
        return;
    }
    const std::string text =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    // Length is counted in code points, since a Japanese character takes several UTF-8 bytes and a
    // byte cut could split one.
    const std::u32string characters = engine::Utf8ToCodePoints(text);
    if (characters.size() <= MaxProfileTitle) {
        profileTitleText->SetText(text);
        return;
    }
    // Keeps one character fewer than the limit: a title of 18 is shown whole, while one of 19 is
    // cut to its first 17 and placed in the format.
    std::string head;
    for (std::size_t i = 0; i + 1 < MaxProfileTitle; ++i) {
        engine::AppendUtf8(head, characters[i]);
    }
    profileTitleText->SetTextFromMessageMasterIdFormat("G_profile_main_060", head);
}

void UIProfileTitle::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    profileTitleText = map.Remap(profileTitleText);
    changeProfileTitleButton = map.Remap(changeProfileTitleButton);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
