// Another player's profile against the local server, by taps at screen points: the support
// select popup's profile button opens it on the server's answer, with the card on the
// player's colour; its relation button applies and then withdraws, or ends a friendship,
// each through its friend dialog answered by the server, and the return button closes it.
// However fast the relation button is tapped, it opens one dialog.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Common/Network/Http/Protocol/FriendApplyRequest.h"
#include "Common/Network/Http/Protocol/FriendApplyResponse.h"
#include "Common/Network/Http/Protocol/FriendReplyRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/ProfileInfoRequest.h"
#include "Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "Common/Network/Http/Protocol/SupportListRequest.h"
#include "Common/Network/Http/Protocol/SupportListResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Profile/OtherProfilePopupOpener.h"
#include "Scenes/Common/Profile/UISupportCardView.h"
#include "Scenes/Friend/FriendDialog.h"
#include "Scenes/OtherProfile/UIOtherProfilePopup.h"
#include "Scenes/OtherProfile/UIRelationButton.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportListItem.h"
#include "Scenes/PuzzleSetup/SupportSelect/UISupportSelectPopup.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/support/content_assets.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::OtherProfile {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Dialog = Zavel::Scenes::Common::Dialog;
using FriendStatus = Protocol::ProfileInfoResponse::FriendStatus;
using Scenes::PuzzleSetup::SupportSelect::UISupportSelectPopup;

constexpr const char* kCard = "chara_card_001_01";
// The second support of the fixture's first list: its card's colour is #FFB0A0.
constexpr std::size_t kRow = 1;
constexpr std::int32_t kUserNo = 9002;
constexpr engine::Color kPlayerColour{1.0f, 0xB0 / 255.f, 0xA0 / 255.f, 1};
// As the template authors the relation faces (OtherProfileTemplate.cpp).
constexpr engine::Color kApply{0.24f, 0.7f, 0.44f, 1};
constexpr engine::Color kWithdraw{0.9f, 0.55f, 0.2f, 1};
constexpr engine::Color kRelease{0.82f, 0.3f, 0.3f, 1};
// Past a fade and the loads it covers.
constexpr int kSettleFrames = 40;

class OtherProfilePopupTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    OtherProfilePopupTest() {
        PrepareAppInBareScene();
        self = Register();
        harness.Boot();
        harness.StepFrames(2);
        for (
            const auto item :
            {Dialog::AssetBundleItem::
                 Scenes__Common__PuzzleSetup__PuzzleSupportSelect__UITemplates__PuzzleSupportSelect,
             Dialog::AssetBundleItem::Scenes__OtherProfile__UITemplates__ProfileOther,
             Dialog::AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
             Dialog::AssetBundleItem::Scenes__Friend__UITemplates__FriendDialog}) {
            chrome_test::ChromeFixture::ShelveTemplate(shelf, Dialog::AssetPath(item));
        }
        // The support row's profile button is its icon, which takes touches once shown.
        Zavel::TestSupport::ShelveContentPicture(shelf, "Ids/ProfileIcon/p_icon_other_0000");
    }

    // The support select popup on the server's list, and a tap on a row's profile button.
    UIOtherProfilePopup* OpenFromSupportList() {
        const auto list = Call<Protocol::SupportListRequest, Protocol::SupportListResponse>(
            Protocol::SupportListRequest(kCard, false));
        if (!list || !list->supportList || list->supportList->size() <= kRow) {
            return nullptr;
        }
        UISupportSelectPopup::Open(
            kCard, std::nullopt, *list, [](const UISupportSelectPopup::SupportListResponse&) {}, 0,
            0, [](const std::optional<UISupportSelectPopup::SupportData>&) {});
        auto* select = engine::SceneObject::FindFirstActive<UISupportSelectPopup>();
        if (!Pump([&] { return select->popupCanvasGroup->Alpha() == 1; })) {
            return nullptr;
        }
        // The rows sit on the list's own canvas, whose world is the screen.
        harness.Tap(0,
                    chrome_test::CentreOf(select->SupportList().at(kRow)->profileButton->Owner()));
        return OpenedPopup();
    }

    // The relation button's dialog, its OK, and the server's result closed by its OK.
    // The popup once its opening is over: its pictures loaded and the screen faded back in,
    // which takes longer than any fixed count of frames on a loaded machine.
    UIOtherProfilePopup* OpenedPopup() {
        UIOtherProfilePopup* popup = nullptr;
        Pump([&] {
            harness.StepFrames(1);
            popup = engine::SceneObject::FindFirstActive<UIOtherProfilePopup>();
            return popup != nullptr &&
                   engine::SceneObject::FindByPath("OtherProfileOpening") == nullptr;
        });
        harness.StepFrames(kSettleFrames);
        return popup;
    }

    bool ConfirmRelationChange(UIOtherProfilePopup& popup, const std::string& resultText) {
        Tap(popup.uiRelationButton->Owner());
        Scenes::Friend::FriendDialog* dialog = nullptr;
        if (!Pump([&] {
                harness.StepFrames(1);
                dialog = engine::SceneObject::FindFirstActive<Scenes::Friend::FriendDialog>();
                return dialog != nullptr;
            })) {
            return false;
        }
        Tap(dialog->okButton->Owner());
        if (!Pump([&] { return framework_test::NewestDialogBody() == resultText; })) {
            return false;
        }
        Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
        return true;
    }

    FriendStatus ServerStatus() {
        const auto answer = Call<Protocol::ProfileInfoRequest, Protocol::ProfileInfoResponse>(
            Protocol::ProfileInfoRequest(kUserNo));
        return answer && answer->profileData ? answer->profileData->friendStatus
                                             : FriendStatus::friend_;
    }

    std::int32_t UserNoOf(const std::string& deviceId) {
        std::int32_t userNo = 0;
        server.Api().WithPlayer(deviceId,
                                [&](const localserver::Player& stored) { userNo = stored.userNo; });
        return userNo;
    }
    void SignInAs(const std::string& deviceId) {
        Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DeviceId,
                                                 deviceId);
        ASSERT_TRUE((Call<Protocol::LoginRequest, Protocol::LoginResponse>({})));
    }

    Zavel::TestSupport::BundleShelf shelf;
    std::string self;
};

TEST_F(OtherProfilePopupTest,
       TheSupportListsProfileButtonOpensItAndTheRelationAppliesAndWithdraws) {
    UIOtherProfilePopup* popup = OpenFromSupportList();
    ASSERT_NE(popup, nullptr);
    const auto& profile = *popup->ResponseData().profileData;
    EXPECT_EQ(popup->userNameText->GetText(), "あおぞら");
    // The fixture player's score, grouped in all three high-score texts; the support score
    // plain.
    EXPECT_EQ(popup->highScoreText->GetText(), "2,840");
    EXPECT_EQ(popup->colorHighScoreText->GetText(), "2,840");
    EXPECT_EQ(popup->shadowHighScoreText->GetText(), "2,840");
    EXPECT_EQ(popup->uiSupportSetting->scoreText->GetText(), "2840");
    EXPECT_EQ(popup->uiSupportSetting->skillRankText->GetText(), "5");
    EXPECT_EQ(profile.friendStatus, FriendStatus::none);

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_other_profile.png");
    // The player's colour shows round the card; the high score takes it too.
    const engine::Vec2 card = ScreenAt(popup->charaColorBg->Owner());
    Zavel::TestSupport::ExpectPixel(*shot, card + engine::Vec2{0, 170}, kPlayerColour);
    EXPECT_EQ(popup->colorHighScoreText->GetColor(), kPlayerColour);
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(popup->uiRelationButton->Owner()), kApply);

    ASSERT_TRUE(ConfirmRelationChange(*popup, "フレンド申請を送りました"));
    EXPECT_EQ(popup->uiRelationButton->Status(), FriendStatus::requested);
    EXPECT_EQ(popup->ResponseData().profileData->friendStatus, FriendStatus::requested);
    harness.StepFrames(1);
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(popup->uiRelationButton->Owner()), kWithdraw);
    EXPECT_EQ(ServerStatus(), FriendStatus::requested);

    ASSERT_TRUE(ConfirmRelationChange(*popup, "申請を取り消しました"));
    EXPECT_EQ(popup->uiRelationButton->Status(), FriendStatus::none);
    harness.StepFrames(1);
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(popup->uiRelationButton->Owner()), kApply);
    EXPECT_EQ(ServerStatus(), FriendStatus::none);

    Tap(popup->returnButton->Owner());
    harness.StepFrames(kSettleFrames);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<UIOtherProfilePopup>(), nullptr);
}

TEST_F(OtherProfilePopupTest, AFriendsProfileEndsTheFriendshipAndOffersToApplyAgain) {
    // Another player applies; this one accepts.
    const std::string other = Register();
    const std::int32_t otherNo = UserNoOf(other);
    ASSERT_TRUE((Call<Protocol::FriendApplyRequest, Protocol::FriendApplyResponse>(
        Protocol::FriendApplyRequest(UserNoOf(self)))));
    ASSERT_NO_FATAL_FAILURE(SignInAs(self));
    ASSERT_TRUE((Call<Protocol::FriendReplyRequest, Protocol::FriendReplyResponse>(
        Protocol::FriendReplyRequest(otherNo, true))));

    // As the friend list's rows open it.
    Zavel::Scenes::Common::Profile::OtherProfilePopupOpener::Current().Open(otherNo);
    UIOtherProfilePopup* popup = OpenedPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->uiRelationButton->Status(), FriendStatus::friend_);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(popup->uiRelationButton->Owner()), kRelease);

    ASSERT_TRUE(ConfirmRelationChange(*popup, "フレンドを解除しました"));
    EXPECT_EQ(popup->uiRelationButton->Status(), FriendStatus::none);
    harness.StepFrames(1);
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(popup->uiRelationButton->Owner()), kApply);
    const auto answer = Call<Protocol::ProfileInfoRequest, Protocol::ProfileInfoResponse>(
        Protocol::ProfileInfoRequest(otherNo));
    ASSERT_TRUE(answer && answer->profileData);
    EXPECT_EQ(answer->profileData->friendStatus, FriendStatus::none);
}

TEST_F(OtherProfilePopupTest, TheRelationButtonOpensOneDialogHoweverFastItIsTapped) {
    UIOtherProfilePopup* popup = OpenFromSupportList();
    ASSERT_NE(popup, nullptr);
    // Hidden ones too, and not those on their way out.
    const auto liveDialogs = [] {
        std::size_t count = 0;
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            for (auto* dialog : root->GetComponentsInChildren<Scenes::Friend::FriendDialog>(true)) {
                count += dialog->Owner().IsDestroyRequested() ? 0 : 1;
            }
        }
        return count;
    };
    const engine::Vec2 at = ScreenAt(popup->uiRelationButton->Owner());
    // Two fingers in one frame, then taps in consecutive frames while the dialog's template
    // loads; each time cancel brings the button back.
    for (const bool sameFrame : {false, true}) {
        SCOPED_TRACE(sameFrame ? "one frame" : "next frames");
        if (sameFrame) {
            harness.TouchDown(0, at);
            harness.TouchDown(1, at);
            harness.StepFrames(1);
            harness.TouchUp(0, at);
            harness.TouchUp(1, at);
            harness.StepFrames(1);
        } else {
            harness.Tap(0, at);
            harness.Tap(0, at);
        }
        // The button answers once its press clip has played, on the frames' time.
        ASSERT_TRUE(Pump([&] {
            harness.StepFrames(1);
            return liveDialogs() > 0;
        }));
        harness.StepFrames(kSettleFrames);
        EXPECT_EQ(liveDialogs(), 1u);
        auto* dialog = engine::SceneObject::FindFirstActive<Scenes::Friend::FriendDialog>();
        ASSERT_NE(dialog, nullptr);
        Tap(dialog->cancelButton->Owner());
        ASSERT_TRUE(Pump([&] {
            harness.StepFrames(1);
            return liveDialogs() == 0;
        }));
        harness.StepFrames(kSettleFrames);
    }
    // Closed, the button still applies.
    ASSERT_TRUE(ConfirmRelationChange(*popup, "フレンド申請を送りました"));
    EXPECT_EQ(ServerStatus(), FriendStatus::requested);
}

}  // namespace
}  // namespace Zavel::Scenes::OtherProfile
