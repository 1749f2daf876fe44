/*
 * Fills the profile page from two sources: the server's profile answer and the signed-in user's
 * data held by UserManager. Init hands the icon, name, title and support card to their own
 * components and sets the remaining texts, images and colours itself. Picture loads take the
 * caller's LoadChecker and put their sprite in place on arrival, so the page is laid out before
 * they finish. OnCloned has to run before Init, or Init would write to the template's objects.
 */
#include "Scenes/MyProfile/Contents/Profile/UIMyProfile.h"

#include "Common/Dialog/SystemDialog.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Common/Utility/ClipboardHelper.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "Scenes/MyProfile/Contents/Profile/UIPlayerIcon.h"
#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"
#include "Scenes/MyProfile/Contents/Profile/UISupportSetting.h"
#include "Scenes/MyProfile/Contents/Profile/UIUserName.h"
#include "engine/core/clone_map.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::MyProfile::Contents::Profile {

namespace {

using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::SetSpriteOnArrival;

using Zavel::Scenes::Common::Utility::MessageTextOrEmpty;

}  // namespace

// The copy button, the colour background and the three score texts may be absent from the
// template; the other texts and child components are used unchecked and must be wired.
void UIMyProfile::Init(const ProfileData& profileData,
                       const std::optional<SupportCharaData>& supportCharaData,
                       std::function<void()> backToProfileSceneCallback,
                       Zavel::Common::Utility::LoadChecker* checker) {
    const auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    ChromeLoads& loads = ChromeLoads::Current();
    // With no card id nothing is requested, so the image keeps what the template gave it.
    if (!profileData.charaCardId.empty()) {
        loads.Sprite(CharaCardIdLoader::GetCardMediumName(profileData.charaCardId), checker,
                     SetSpriteOnArrival(charaCardImage));
    }
    uiPlayerIcon->Init(profileData.profileIconId, checker);
    userLvText->SetTextFromMessageMasterIdFormat("G_profile_main_042", user.Level());
    uiUserName->Init();
    uiProfileTitle->Init(profileData.profileTitleId);
    userIdTitleText->SetTextFromMessageMasterId("G_profile_main_001");
    userIdText->SetText(user.CustomerId());
    if (copyUserIdButton) {
        // The handler captures nothing and reads the id at the moment of the tap, so it does not
        // depend on this page still existing.
        copyUserIdButton->SetOnClickAction([] {
            Zavel::Common::Utility::ClipboardHelper::SetText(
                Zavel::Common::User::UserManager::Instance().UserData()->CustomerId());
            Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
                Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001);
            Zavel::Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
                "G_profile_copy_message", nullptr);
        });
    }
    stageProgressTitleText->SetTextFromMessageMasterId("G_profile_main_002");
    // Stage map and stage names arrive as message ids; they are turned into text first because the
    // format takes finished strings.
    stageProgressStageNameText->SetTextFromMessageMasterIdFormat(
        "G_profile_main_043", MessageTextOrEmpty(profileData.stagemapNameMsgId),
        MessageTextOrEmpty(profileData.stageNameMsgId));
    // Digits are grouped by thousands: 1234567 reads 1,234,567, and a score of 0 still shows a 0.
    const std::string highScore = engine::FormatNumber(profileData.highScore, "#,0");
    // The same number is drawn by up to three layered texts, so they must get the same string;
    // only the colour one is tinted below.
    for (const auto& text : {highScoreText, colorHighScoreText, shadowHighScoreText}) {
        if (text) {
            text->SetText(highScore);
        }
    }
    // The callback is moved away here, so nothing after this line may use it.
    uiSupportSetting->Init(supportCharaData, std::move(backToProfileSceneCallback), checker);
    // A colour that does not parse leaves the template's.
    if (const auto colour =
            Scenes::Game::GameSceneUIParam::ParseHtmlColor(profileData.bgColorCode)) {
        if (charaColorBg) {
            charaColorBg->SetColor(*colour);
        }
        if (colorHighScoreText) {
            colorHighScoreText->SetColor(*colour);
        }
    }
}

// Repoints the references copied from the template at the matching objects of the clone. A
// template reference added to the class needs its line here, or the copy goes on using the
// original's object.
void UIMyProfile::OnCloned(const engine::CloneMap& map) {
    UIProfilePage::OnCloned(map);
    charaCardImage = map.Remap(charaCardImage);
    charaColorBg = map.Remap(charaColorBg);
    uiPlayerIcon = map.Remap(uiPlayerIcon);
    userLvText = map.Remap(userLvText);
    uiUserName = map.Remap(uiUserName);
    uiProfileTitle = map.Remap(uiProfileTitle);
    userIdTitleText = map.Remap(userIdTitleText);
    userIdText = map.Remap(userIdText);
    copyUserIdButton = map.Remap(copyUserIdButton);
    stageProgressTitleText = map.Remap(stageProgressTitleText);
    stageProgressStageNameText = map.Remap(stageProgressStageNameText);
    highScoreText = map.Remap(highScoreText);
    colorHighScoreText = map.Remap(colorHighScoreText);
    shadowHighScoreText = map.Remap(shadowHighScoreText);
    uiSupportSetting = map.Remap(uiSupportSetting);
}

}  // namespace Zavel::Scenes::MyProfile::Contents::Profile
