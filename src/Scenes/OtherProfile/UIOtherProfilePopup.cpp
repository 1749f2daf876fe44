/*
 * Opens, fills and closes the profile popup of another player. Open chains the profile request and
 * the template load, then starts build on a helper object, because no popup exists yet to run the
 * task. build covers the screen, makes the popup, calls setup and uncovers the screen once
 * loadChecker reports that the loads are finished. setup copies the answer into the parts and
 * wires the two buttons; the return button leads to close, which destroys the popup behind another
 * fade.
 */
#include "Scenes/OtherProfile/UIOtherProfilePopup.h"

#include <utility>

#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/CharaCardIdLoader.h"
#include "Common/Resource/AssetBundle/Loader/IdLoader/ItemIdLoaders.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ChromeLoads.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/Header.h"
#include "Scenes/Common/Profile/UISupportCardView.h"
#include "Scenes/Common/SetSpriteOnArrival.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/Friend/ProfileTitle.h"
#include "Scenes/Game/ParseHtmlColor.h"
#include "Scenes/OtherProfile/UIRelationButton.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/text/number_format.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::OtherProfile {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::CharaCardIdLoader;
using Zavel::Common::Resource::AssetBundle::Loader::IdLoader::ProfileIconIdLoader;
using Zavel::Common::Transition::TransitionAnimator;
using Zavel::Scenes::Common::ChromeLoads;
using Zavel::Scenes::Common::SetSpriteOnArrival;

using Zavel::Scenes::Common::Utility::MessageTextOrEmpty;

// Holds an opening's build for its few frames, so that it ends with the scene that started it.
class OtherProfileOpening : public engine::Component {};

}  // namespace

void UIOtherProfilePopup::Open(std::int32_t userNo) {
    Zavel::Common::Network::Http::HttpManager::SendRequest<Protocol::ProfileInfoRequest,
                                                           Protocol::ProfileInfoResponse>(
        Protocol::ProfileInfoRequest(userNo),
        [userNo](const Protocol::ProfileInfoResponse& answer) {
            // The answer is captured by value because the template may arrive after this callback
            // has returned.
            ChromeLoads::Current().Template(
                Scenes::Common::Dialog::AssetPath(
                    Scenes::Common::Dialog::AssetBundleItem::
                        Scenes__OtherProfile__UITemplates__ProfileOther),
                nullptr, [userNo, answer](std::shared_ptr<engine::ObjectTemplateAsset> asset) {
                    // A failed template load ends here, before the screen is covered or the host
                    // is made, so there is nothing to undo.
                    if (!asset) {
                        return;
                    }
                    auto* host = engine::SceneObject::Create("OtherProfileOpening");
                    host->AddComponent<OtherProfileOpening>()->StartTask(
                        build(std::move(asset), userNo, answer, host));
                });
        });
}

// The parameters are taken by value so that they live in the coroutine across its waits; the
// lambda that starts it returns long before the end. Without a TransitionAnimator the same steps
// run without the fade.
engine::Task UIOtherProfilePopup::build(std::shared_ptr<engine::ObjectTemplateAsset> asset,
                                        std::int32_t userNo, ProfileInfoResponse response,
                                        engine::Ref<engine::SceneObject> host) {
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
    }
    engine::SceneObject* made = Scenes::Common::InstantiateTemplate(asset);
    // The template may make nothing, or an object without the popup component, which is destroyed
    // below. Both cases still go on to PlayScreenOpen, as the screen would otherwise stay covered.
    auto* popup = made ? made->GetComponent<UIOtherProfilePopup>() : nullptr;
    if (popup) {
        // This has to come before the wait: setup is what hands the loads to loadChecker.
        popup->setup(userNo, std::move(response));
        // A scene change may take the popup meanwhile.
        engine::Ref<UIOtherProfilePopup> shown(popup);
        auto loaded = [shown] { return !shown || shown->loadChecker.IsFinish(); };
        co_await engine::WaitUntil(loaded);
    } else if (made) {
        engine::SceneObject::Destroy(made);
    }
    if (transitions) {
        co_await transitions->PlayScreenOpen();
    }
    // The host runs this very task, so it goes last, and only if a scene change has not already
    // taken it.
    if (host) {
        engine::SceneObject::Destroy(host.Get());
    }
}

// Runs once, from build, while the screen is covered. The text labels other than the three scores
// are used without a null check, so a template must set them; the title, the scores, the support
// card and the buttons may be absent.
void UIOtherProfilePopup::setup(std::int32_t userNo, ProfileInfoResponse response) {
    responseData = std::move(response);
    // An answer without a block shows that block empty.
    const auto profile = responseData.profileData.value_or(ProfileInfoResponse::ProfileData{});
    const auto support =
        responseData.supportCharaData.value_or(ProfileInfoResponse::SupportCharaData{});
    ChromeLoads& loads = ChromeLoads::Current();
    titleText->SetTextFromMessageMasterId("G_profile_main_041");
    // Without a card id no sprite is requested and the template's plain image stays.
    if (!profile.charaCardId.empty()) {
        loads.Sprite(CharaCardIdLoader::GetCardMediumName(profile.charaCardId), &loadChecker,
                     SetSpriteOnArrival(charaCardImage));
    }
    userNameText->SetText(profile.nickname);
    userLvText->SetTextFromMessageMasterIdFormat("G_profile_main_042", profile.level);
    loads.Sprite(ProfileIconIdLoader::GetPath(profile.profileIconId), &loadChecker,
                 SetSpriteOnArrival(playerIcon));
    if (profileTitle) {
        profileTitle->SetProfileTitle(profile.profileTitleId);
    }
    stageProgressTitleText->SetTextFromMessageMasterId("G_profile_main_002");
    stageProgressStageNameText->SetTextFromMessageMasterIdFormat(
        "G_profile_main_043", MessageTextOrEmpty(profile.stagemapNameMsgId),
        MessageTextOrEmpty(profile.stageNameMsgId));
    lastPlayTimeTitleText->SetTextFromMessageMasterId("G_profile_main_040");
    // With no last play time the value is an empty text, while its heading still shows.
    lastPlayTimeText->SetText(
        profile.lastPlayDt
            ? Scenes::Common::Utility::DateUtility::ToFormattedLastPlayTime(*profile.lastPlayDt)
            : std::string());
    // The format groups thousands and keeps at least one digit: 1234567 gives "1,234,567" and 0
    // gives "0". One string goes to all three labels, so the coloured score and its shadow cannot
    // differ.
    const std::string highScore = engine::FormatNumber(profile.highScore, "#,0");
    for (const auto& text : {highScoreText, colorHighScoreText, shadowHighScoreText}) {
        if (text) {
            text->SetText(highScore);
        }
    }
    if (uiSupportSetting) {
        uiSupportSetting->Init(support,
                               Scenes::Common::Profile::UISupportCardView::FrameType::ProfileOther,
                               &loadChecker);
    }
    // A colour that does not parse leaves the template's.
    if (const auto colour = Scenes::Game::GameSceneUIParam::ParseHtmlColor(profile.bgColorCode)) {
        if (charaColorBg) {
            charaColorBg->SetColor(*colour);
        }
        // The coloured score follows the player's colour too, while its shadow keeps the
        // template's dark one.
        if (colorHighScoreText) {
            colorHighScoreText->SetColor(*colour);
        }
    }
    // The relation button's dialogs work on FriendData, so it is put together from the answer's
    // two blocks. The answer's profile block is not the source of userNo; that comes from Open's
    // caller.
    Protocol::Data::FriendData friendData;
    friendData.userNo = userNo;
    friendData.level = profile.level;
    friendData.nicknameText = profile.nickname;
    friendData.profileIconId = profile.profileIconId;
    friendData.profileTitleId = profile.profileTitleId;
    friendData.supportCharaCardId = support.charaCardId;
    friendData.lastPlayDt = profile.lastPlayDt;
    // The callbacks below outlive this call and hold a Ref instead of a bare this, so they can
    // tell when the popup is gone.
    engine::Ref<UIOtherProfilePopup> self(this);
    if (uiRelationButton) {
        uiRelationButton->Init(friendData, profile.friendStatus,
                               [self](UIRelationButton::FriendStatus status) {
                                   // The new status goes into the member, since profile is only a
                                   // local copy; ResponseData() then shows the current relation.
                                   // An answer without a profile block has no place to keep it.
                                   if (self && self->responseData.profileData) {
                                       self->responseData.profileData->friendStatus = status;
                                   }
                               });
    }
    // The header gets the same loadChecker as the sprites, so the uncovering in build waits for it
    // as well.
    Scenes::Common::Header::Header::Create(&loadChecker, Owner());
    if (returnButton) {
        returnButton->SetOnClickAction([self] {
            if (self && !self->isClosing) {
                // Set before the task starts, so that a second tap during the fade does not begin
                // another close. It is never reset, because closing ends with the popup's
                // destruction.
                self->isClosing = true;
                self->StartTask(self->close());
            }
        });
    }
    for (const engine::Ref<engine::Image>& image : bgColorImageList) {
        if (image) {
            image->SetColor(Scenes::Common::ColorConstants::BackgroundBlue);
        }
    }
}

// Runs as the popup's own task, so destroying the owner has to be the last step. Without an
// animator the popup disappears at once after the sound starts.
engine::Task UIOtherProfilePopup::close() {
    Zavel::Common::Sounds::SoundManager::Instance()->PlaySe(
        Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_back);
    auto* transitions = TransitionAnimator::Instance();
    if (transitions) {
        co_await transitions->PlayScreenClose(TransitionAnimator::Pattern::Fade, 0);
        // The animator uncovers the screen on its own; the popup goes under the cover.
        transitions->PlayScreenOpen();
    }
    // The opening above is not awaited: waiting for it would leave the popup in view until the
    // screen was fully uncovered.
    engine::SceneObject::Destroy(&Owner());
}

// A clone's references start out on the template's parts, and Remap turns them to the clone's own.
// A new Ref field in the header needs a line here, or the clone would write to the part it was
// copied from.
void UIOtherProfilePopup::OnCloned(const engine::CloneMap& map) {
    PopupBase::OnCloned(map);
    titleText = map.Remap(titleText);
    charaCardImage = map.Remap(charaCardImage);
    charaColorBg = map.Remap(charaColorBg);
    userNameText = map.Remap(userNameText);
    userLvText = map.Remap(userLvText);
    playerIcon = map.Remap(playerIcon);
    profileTitle = map.Remap(profileTitle);
    stageProgressTitleText = map.Remap(stageProgressTitleText);
    stageProgressStageNameText = map.Remap(stageProgressStageNameText);
    lastPlayTimeTitleText = map.Remap(lastPlayTimeTitleText);
    lastPlayTimeText = map.Remap(lastPlayTimeText);
    highScoreText = map.Remap(highScoreText);
    colorHighScoreText = map.Remap(colorHighScoreText);
    shadowHighScoreText = map.Remap(shadowHighScoreText);
    // Iterates by reference so that the entries in the list itself are replaced.
    for (engine::Ref<engine::Image>& image : bgColorImageList) {
        image = map.Remap(image);
    }
    uiSupportSetting = map.Remap(uiSupportSetting);
    returnButton = map.Remap(returnButton);
    uiRelationButton = map.Remap(uiRelationButton);
}

}  // namespace Zavel::Scenes::OtherProfile
