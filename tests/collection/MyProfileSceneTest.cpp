// The player's own profile against the local server, by taps at screen points: the footer
// menu's profile button opens it on the server's answer, the frame shows the profile page
// with its title and dot, the card on the player's colour and the player's own level and
// name; the name changes on the server, which refuses a name with an NG word, and a blank or
// unchanged name sends nothing; the footer leads back to the screen that opened it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TextInputDialog.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/Common/PlayResultDetails/UIPropItem.h"
#include "Scenes/Common/PlayResultDetails/UISceneCard.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardSettingViewController.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/MyProfile/Contents/PlayData/UIPlayData.h"
#include "Scenes/MyProfile/Contents/PlayData/UIPlayDataListItem.h"
#include "Scenes/MyProfile/Contents/Profile/UIMyProfile.h"
#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"
#include "Scenes/MyProfile/Contents/Profile/UISupportSetting.h"
#include "Scenes/MyProfile/Contents/Profile/UIUserName.h"
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"
#include "Scenes/MyProfile/MyProfileScene.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/keyboard.h"
#include "tests/collection/MyProfileSceneFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace Zavel::Scenes::MyProfile {
namespace {

namespace Dialog = Zavel::Scenes::Common::Dialog;
using Contents::Profile::UIMyProfile;
using Zavel::Scenes::Common::Dialog::TextInputDialog;

// Adds the name dialog's steps and two views of a name change: the requests the server logged and
// the name the client holds.
class MyProfileSceneTest : public MyProfileSceneFixture {
protected:
    // The name dialog opened by the page's change button, `typed` added to the name in it,
    // and its decision.
    void DecideName(UIMyProfile& page, const std::string& typed) {
        // The asserts in this helper end the helper and not the test that called it, so a dialog
        // that fails to open shows up again in the caller's next checks.
        Tap(page.uiUserName->changeUserNameButton->Owner());
        auto* input = engine::SceneObject::FindFirstActive<TextInputDialog>();
        ASSERT_NE(input, nullptr);
        // The tap gives the field the focus; injected text goes to the keyboard and not to a
        // particular field.
        Tap(input->inputField->Owner());
        engine::Keyboard::InjectText(typed);
        // A frame has to pass for the field to take the text before the decision reads it.
        harness.StepFrames(1);
        Tap(input->buttonDecision->Owner());
    }
    // Counts requests as they reached the server, refused ones included.
    std::size_t NameChanges() { return server.Log().EntriesFor("profile/nickName/change").size(); }
    // Reads the client's user data and not the label, so a test can see the change before the page
    // redraws.
    static std::string NickName() {
        return Zavel::Common::User::UserManager::Instance().UserData()->NickName();
    }
};

TEST_F(MyProfileSceneTest, TheProfilePageShowsThePlayersOwnDataOnTheirColour) {
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Frame::UIProfileFrame& frame = *scene->ProfileFrame();
    // The page not built yet leaves no place, no dot and no title behind.
    ASSERT_EQ(frame.Pages().size(), 2u);
    EXPECT_EQ(frame.titleText->GetText(), "プロフィール");
    EXPECT_EQ(frame.CurrentPageNum(), 0);
    // The cast is unchecked and relies on the page order: the profile is page 0, the play data
    // page 1.
    auto* page = static_cast<UIMyProfile*>(frame.Pages().front().Get());
    const auto& user = *Zavel::Common::User::UserManager::Instance().UserData();
    // The expected texts come from the user data, so the test holds for whatever player the server
    // created.
    EXPECT_EQ(page->userLvText->GetText(), "Lv." + std::to_string(user.Level()));
    EXPECT_EQ(page->uiUserName->userNameText->GetText(), user.NickName());
    EXPECT_EQ(page->userIdText->GetText(), user.CustomerId());

    // Titles count characters: 18 kana shown whole, 19 cut to 17 inside the format.
    const std::string kana18 = "あいうえおかきくけこさしすせそたちつ";
    // Adds two titles whose lengths lie on either side of the limit. Each kana takes three bytes
    // in UTF-8, so 18 of them are 54 bytes, and a limit counted in bytes would cut the first title
    // as well.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"title_18", kana18}, {"title_19", kana18 + "て"}});
    const struct {
        const char* id;
        std::string shown;
    } titles[] = {{"", "称号なし"},
                  {"title_18", kana18},
                  {"title_19", "あいうえおかきくけこさしすせそたち…"}};
    for (const auto& title : titles) {
        // Init runs again on a title already built, so each pass must replace the text before it.
        // An empty id gives the text for no title; 19 characters become 17 and the ellipsis, 18 in
        // all.
        page->uiProfileTitle->Init(title.id);
        EXPECT_EQ(page->uiProfileTitle->profileTitleText->GetText(), title.shown) << title.id;
    }

    auto owned = std::make_unique<engine::SoftwareBackend>();
    // Kept because the render system takes the backend over; it may be used while `render` lives.
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_my_profile.png");
    // The starter card's colour, #FFB0A0, round its picture.
    const engine::Color colour{1.0f, 0xB0 / 255.f, 0xA0 / 255.f, 1};
    // The offset of 170 leaves the card's picture and lands on the background round it.
    Zavel::TestSupport::ExpectPixel(
        *shot, ScreenAt(page->charaColorBg->Owner()) + engine::Vec2{0, 170}, colour);
    // The high score's text must take the same colour as the background.
    EXPECT_EQ(page->colorHighScoreText->GetColor(), colour);

    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    EXPECT_EQ(returns, 1) << "the way back of the screen that opened the profile";
}

TEST_F(MyProfileSceneTest, TheNameChangesOnTheServerWhichRefusesAnNgWord) {
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    auto* page = static_cast<UIMyProfile*>(scene->ProfileFrame()->Pages().front().Get());
    // Taken before any change, as the later checks compare against it.
    const std::string before = NickName();

    // Nothing typed leaves the name as it is, and deciding then closes the dialog without a
    // request.
    DecideName(*page, "");
    EXPECT_EQ(engine::SceneObject::FindFirstActive<TextInputDialog>(), nullptr)
        << "the unchanged name closes the dialog";
    EXPECT_EQ(NameChanges(), 0u);

    // Two spaces bring up a message while the count stays at 0, so the refusal is made before
    // anything is sent.
    DecideName(*page, "  ");
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody() == "名前を入力してください"; }));
    EXPECT_EQ(NameChanges(), 0u) << "a blank name is refused here";
    // The message lies over the name dialog and has to be closed before the dialog can be tapped.
    Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
    auto* blank = engine::SceneObject::FindFirstActive<TextInputDialog>();
    ASSERT_NE(blank, nullptr);
    // Cancelled so that the next search for an active name dialog finds the one it has just
    // opened.
    Tap(blank->buttonCancel->Owner());

    // This name passes the client's check and is refused by the server: the count goes to 1 while
    // the player's name stays.
    DecideName(*page, "ばか");
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody() == "その名前は使用できません"; }));
    EXPECT_EQ(NameChanges(), 1u);
    EXPECT_EQ(NickName(), before);
    Tap(framework_test::NewestSystemDialog()->buttonBottomCenter->Owner());
    auto* input = engine::SceneObject::FindFirstActive<TextInputDialog>();
    ASSERT_NE(input, nullptr) << "a refusal keeps the input";
    Tap(input->buttonCancel->Owner());

    DecideName(*page, "x");
    // The answer arrives some frames later, so the test waits for the client's own data to change.
    ASSERT_TRUE(Pump([&] { return NickName() == before + "x"; }));
    // The label and the closing dialog may follow the data by a frame or two.
    harness.StepFrames(2);
    EXPECT_EQ(page->uiUserName->userNameText->GetText(), before + "x");
    EXPECT_EQ(engine::SceneObject::FindFirstActive<TextInputDialog>(), nullptr);
    // One refused request and one accepted; the unchanged and the blank name added none.
    EXPECT_EQ(NameChanges(), 2u);
}

TEST_F(MyProfileSceneTest, ThePageButtonsStepToThePlayDataAndClampAtTheEnds) {
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Frame::UIProfileFrame& frame = *scene->ProfileFrame();
    // Starting on page 0, the steps are left (stays 0), right (1), right (stays 1) and left (0),
    // so each end is pushed against once and each direction works once.
    const struct {
        Zavel::Common::UIComponents::UIButton* button;
        int page;
        const char* title;
    } steps[] = {{frame.leftPageButton.Get(), 0, "プロフィール"},
                 {frame.rightPageButton.Get(), 1, "プレイデータ"},
                 {frame.rightPageButton.Get(), 1, "プレイデータ"},
                 {frame.leftPageButton.Get(), 0, "プロフィール"}};
    for (const auto& step : steps) {
        Tap(step.button->Owner());
        harness.StepFrames(kSettleFrames);
        // Number and title are checked together, since a clamped step must leave both as they
        // were.
        EXPECT_EQ(frame.CurrentPageNum(), step.page);
        EXPECT_EQ(frame.titleText->GetText(), step.title);
    }
    ASSERT_EQ(frame.PagerDots().size(), 2u);
    // The dots' places are compared on screen, as two dots drawn on one spot would still count as
    // two.
    EXPECT_NE(ScreenAt(frame.PagerDots()[0]->Owner()).x, ScreenAt(frame.PagerDots()[1]->Owner()).x)
        << "one dot a page, side by side";
    auto* data = static_cast<Contents::PlayData::UIPlayData*>(frame.Pages().at(1).Get());
    ASSERT_EQ(data->Rows().size(), 9u);
    // The steps above ended on page 0, so the play data has to be brought back before it is drawn.
    Tap(frame.rightPageButton->Owner());
    harness.StepFrames(kSettleFrames);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_my_profile_play_data.png");
    // No play yet: the high score's deck shows its empty slots, not pictures.
    // The empty-slot sprite on the slot's plate (MyProfileTemplates.cpp).
    const engine::Color emptySlot{0.8f * 0.55f, 0.8f * 0.55f, 0.8f * 0.55f, 1};
    // Each channel comes to 0.8 * 0.55 = 0.44, an even grey. One scene card slot and one prop slot
    // are read at their own places.
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(data->sceneCard1->Owner()), emptySlot);
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(data->propItem3->Owner()), emptySlot);
    EXPECT_EQ(data->Rows()[1]->contentsText->GetText(), "0日") << "registered today";
    EXPECT_EQ(data->Rows()[6]->contentsText->GetText(), "00:00:00");
}

TEST_F(MyProfileSceneTest, PlayDataRowsFormatTheirFigures) {
    using Contents::PlayData::UIPlayData;
    // Read once, so that all the cases count back from the same moment.
    const auto now = Common::Utility::DateUtility::Now().UnixMilliseconds();
    // Takes fractions of a day: 86,400,000 milliseconds make one, and the cast drops what is left
    // below a millisecond.
    const auto daysAgo = [now](double days) {
        return Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
            now - static_cast<std::int64_t>(days * 86400000));
    };
    UIPlayData::Response::PlayData play;
    play.totalEraseFubo = 1234567;
    play.totalCoin = 4321;
    play.maxFuboSize = 1234;
    play.maxCombo = 5678;
    play.totalPlay = 1000;
    play.totalChest = 12;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. 360000 are exactly 100 hours, which must
    // show three digits and not roll over into days. The first registration lies one second short
    // of a full day and must count as 0; that second also covers the time that passes before the
    // rows are made.
    const struct {
        std::int64_t seconds;
        double registeredDaysAgo;
        const char* time;
        const char* days;
    } cases[] = {{3725, 1 - 1.0 / 86400, "01:02:05", "0日"},
                 {0, 2, "00:00:00", "2日"},
                 {360000, 400, "100:00:00", "400日"}};
    for (const auto& c : cases) {
        play.totalPlayTime = c.seconds;
        play.registdt = daysAgo(c.registeredDaysAgo);
        // The rows are made from the data alone, without a scene or a page. Their order is fixed,
        // and the indices below depend on it.
        const auto rows = UIPlayData::RowValues(play);
        ASSERT_EQ(rows.size(), 9u);
        EXPECT_EQ(rows[6], c.time) << c.seconds;
        EXPECT_EQ(rows[1], c.days) << c.registeredDaysAgo;
        // The totals of erased blocks, coins and plays get a comma at each thousand, unlike the
        // two maxima below.
        EXPECT_EQ(rows[2], "1,234,567個");
        EXPECT_EQ(rows[3], "4,321枚");
        EXPECT_EQ(rows[4], "1234個") << "sizes and combos are plain";
        EXPECT_EQ(rows[5], "5678コンボ");
        EXPECT_EQ(rows[7], "1,000回");
        EXPECT_EQ(rows[8], "12個") << "chests share the erased blocks' text";
    }
}

TEST_F(MyProfileSceneTest, TheSupportCardChangesThroughDeckEditAndEitherWayBackReloads) {
    // Goes from the profile's change button to the card view. The scene counts as open before its
    // view is sure to exist, so the view is waited for separately.
    const auto pickSupport = [this](MyProfileScene& scene) {
        auto* page = static_cast<UIMyProfile*>(scene.ProfileFrame()->Pages().front().Get());
        Tap(page->uiSupportSetting->changeSupportButton->Owner());
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::DeckEdit));
        EXPECT_TRUE(Pump([] {
            return engine::SceneObject::FindFirstActive<
                       DeckEdit::CharaCardSettingViewController>() != nullptr;
        }));
        harness.StepFrames(kSettleFrames);
    };
    // Reads the log anew at each call, so the count is that of the moment and not of the test's
    // start.
    const auto changes = [this] { return server.Log().EntriesFor("profile/supportCard/change"); };
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    // A copy, because the page it comes from does not last through the change of scene.
    const std::string card = static_cast<UIMyProfile*>(scene->ProfileFrame()->Pages().front().Get())
                                 ->uiSupportSetting->SupportCharaCardId();
    ASSERT_FALSE(card.empty());

    pickSupport(*scene);
    // Decides at once without choosing another card, so the id sent must be the one shown before.
    Tap(engine::SceneObject::FindFirstActive<DeckEdit::CharaCardSettingViewController>()
            ->decideButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::MyProfile));
    harness.StepFrames(kSettleFrames);
    ASSERT_EQ(changes().size(), 1u) << "the same card is still sent";
    // A request may come without a body, so this is checked before the body is read.
    ASSERT_TRUE(changes().front().body);
    // The whole body is compared as text, so a further field would fail the test as well.
    EXPECT_EQ(localserver::ToJsonText(localserver::Object(*changes().front().body)),
              R"({"charaCardId":")" + card + R"("})");

    // The profile was loaded again, so the pointer from Enter is out of date and the scene is
    // looked up anew.
    scene = engine::SceneObject::FindFirstActive<MyProfileScene>();
    ASSERT_NE(scene, nullptr);
    pickSupport(*scene);
    // The other way out, back without a decision: the profile must open again and send no change.
    Tap(engine::SceneObject::FindFirstActive<DeckEdit::CharaCardSettingViewController>()
            ->backButton->Owner());
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::MyProfile)) << "no card chosen still reloads";
    harness.StepFrames(kSettleFrames);
    EXPECT_EQ(changes().size(), 1u);
    // One for entering, one after the decision and one after going back, so both ways fetch the
    // profile afresh.
    EXPECT_EQ(server.Log().EntriesFor("profile/info").size(), 3u);

    auto* footer = engine::SceneObject::FindFirstActive<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    // Neither reload may call the way back or lose it: the count goes from 0 to 1 with this tap.
    EXPECT_EQ(returns, 1) << "after reloads the footer still leads to the first opener";
}

}  // namespace
}  // namespace Zavel::Scenes::MyProfile
