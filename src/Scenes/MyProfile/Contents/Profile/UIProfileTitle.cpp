#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/clone_map.h"
#include "engine/text/utf.h"

namespace Zavel::Scenes::MyProfile::Contents::Profile {

void UIProfileTitle::Init(const std::string& profileTitleId) {
    setProfileTitleText(profileTitleId);
}

void UIProfileTitle::setProfileTitleText(const std::string& id) {
    if (!profileTitleText) {
        return;
    }
    if (id.empty()) {
        profileTitleText->SetTextFromMessageMasterId("G_profile_title_no_set");
        return;
    }
    const std::string text =
        Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
    const std::u32string characters = engine::Utf8ToCodePoints(text);
    if (characters.size() <= MaxProfileTitle) {
        profileTitleText->SetText(text);
        return;
    }
    std::string head;
    for (std::size_t i = 0; i + 1 < MaxProfileTitle; ++i) {
        engine::AppendUtf8(head, characters[i]);
    }
    profileTitleText->SetTextFromMessageMasterIdFormat("G_profile_main_060", head);
}

void UIProfileTitle::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    profileTitleText = map.Remap(profileTitleText);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
