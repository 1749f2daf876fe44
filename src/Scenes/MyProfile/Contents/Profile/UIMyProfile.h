/*
 * Declares the first-built page of the profile frame, which gets its content through a single Init
 * call after cloning. The public references are wired in the template and remapped in OnCloned;
 * the page keeps no other state. The icon, name, title and support card are components of their
 * own, and each handles its own change button. The frame reaches the page's title through the
 * UIProfilePage interface.
 */
#pragma once

#include <functional>
#include <optional>

#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Scenes/MyProfile/Contents/UIProfilePage.h"
#include "engine/core/object.h"

namespace engine {
class Image;
}
namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Common::UIComponents {
class UIButton;
namespace UIText {
class UIText;
}
}  // namespace Zavel::Common::UIComponents

namespace Zavel::Scenes::MyProfile::Contents::Profile {

class UIPlayerIcon;
class UIProfileTitle;
class UISupportSetting;
class UIUserName;

// The profile page: the current card on the player's colour, icon, level, name, title,
// player id, stage progress, high score and support card. Level, name and id are the
// signed-in player's own data, not the answer's.
class UIMyProfile : public UIProfilePage {
public:
    using ProfileData = Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::ProfileData;
    using SupportCharaData =
        Zavel::Common::Network::Http::Protocol::ProfileInfoResponse::SupportCharaData;

    // Profile data is used for texts and pictures during the call. The callback goes on to the
    // support card block, which runs it to reload the profile after the deck edit scene.
    void Init(const ProfileData& profileData,
              const std::optional<SupportCharaData>& supportCharaData,
              std::function<void()> backToProfileSceneCallback,
              Zavel::Common::Utility::LoadChecker* checker);
    const char* GetTitleMessageId() const override { return "G_profile_main_041"; }

    // Template.
    engine::Ref<engine::Image> charaCardImage;
    // Tinted with the profile's bgColorCode, as is colorHighScoreText.
    engine::Ref<engine::Image> charaColorBg;
    engine::Ref<UIPlayerIcon> uiPlayerIcon;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userLvText;
    engine::Ref<UIUserName> uiUserName;
    engine::Ref<UIProfileTitle> uiProfileTitle;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userIdTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> userIdText;
    // Optional: without it the id is shown but cannot be copied.
    engine::Ref<Zavel::Common::UIComponents::UIButton> copyUserIdButton;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageProgressTitleText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> stageProgressStageNameText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> highScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> colorHighScoreText;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> shadowHighScoreText;
    engine::Ref<UISupportSetting> uiSupportSetting;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
