/*
 * Boots the app and calls the pipeline host that the controller installed, checking that each
 * request reaches the manager or store behind it: loading overlay, system dialogs, return to the
 * title, notices, review flag and server time. Dialog buttons are pressed by tapping screen
 * points, so the dialog layout matters to these tests. Host, flag and time offset belong to the
 * whole process, which is why the fixture resets them when a test ends.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "App/AppPipelineHost.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/core/log.h"
#include "engine/device/application.h"
#include "engine/ui/text.h"
#include "tests/common/MakeNotice.h"
#include "tests/framework/NewestDialog.h"
#include "tests/framework/SceneChangeFixture.h"
#include "tests/support/notice_banner_bundles.h"

namespace {

using framework_test::SceneBuildIndex;
using Zavel::App::AppPipelineHost;
using Zavel::Common::Data::GlobalDataManager;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Loading::LoadingManager;
using Zavel::Common::Network::Http::IHttpPipelineHost;
using Zavel::Scenes::Common::Notice::NoticeManager;
using Zavel::Scenes::Common::Notice::UINotice;
using Zavel::Scenes::Common::Utility::DateUtility;

// Screen points of the dialog's bottom buttons (the frame is centred on 640 × 1136).
constexpr engine::Vec2 kNoButton{190, 408};
// The centre button sits on the middle of the 640-wide screen; the other two are 130 to either
// side, at 190 and 450.
constexpr engine::Vec2 kOkButton{320, 408};
constexpr engine::Vec2 kYesButton{450, 408};
// The button's release clip runs 0.2 s; this waits past it.
constexpr int kReleaseFrames = 20;

// Put back what booting the app changes for the whole process: the controller switches the
// engine log off. Constructed before the harness, so it sees the setting from before the test.
struct LogSwitchRestore {
    bool wasEnabled = engine::Log::IsEnabled();
    // As the first base of the test fixture this is destroyed last, so the setting is put back
    // after the app has gone.
    ~LogSwitchRestore() { engine::Log::SetEnabled(wasEnabled); }
};

// A booted app, talking to the host that its controller installed.
// Every process-wide value the host writes is put back afterwards.
struct AppPipelineHostTest : LogSwitchRestore, framework_test::SceneChangeFixture {
    // Booting here means that the host is already installed when a test body starts.
    AppPipelineHostTest() { Boot(); }
    ~AppPipelineHostTest() override {
        // This body runs before the base fixture is destroyed, so the harness clock read below
        // still exists.
        IHttpPipelineHost::SetCurrent(nullptr);
        GlobalDataManager::Instance().SetIsReviewVersion(false);
        // Passing the device's own time as the server time brings the offset back to zero.
        DateUtility::UpdateTimeSpan(
            DateUtility::DateTime::FromUnixMilliseconds(h.GetClock().WallUnixMilliseconds()));
    }

    IHttpPipelineHost& Host() { return IHttpPipelineHost::Current(); }
    LoadingManager& Overlay() { return *LoadingManager::Instance(); }
    bool OverlayShown() { return Overlay().canvasLoading->ActiveSelf(); }
    // Taps and then waits, because a button runs its action when its release clip ends and not at
    // the touch itself.
    void Tap(engine::Vec2 at) {
        h.Tap(0, at);
        h.StepFrames(kReleaseFrames);
    }
};

TEST_F(AppPipelineHostTest, TheControllerInstallsItAndTheLogIsOffWhileTheAppRuns) {
    // The cast is on a pointer, so a host of another type gives null and a failed check instead of
    // an exception.
    EXPECT_NE(dynamic_cast<AppPipelineHost*>(&Host()), nullptr);
    EXPECT_FALSE(engine::Log::IsEnabled());
    EXPECT_EQ(Host().AppVersion(), engine::Application::Version());
}

TEST_F(AppPipelineHostTest, ShowAndHideDriveTheCountedOverlay) {
    ASSERT_FALSE(OverlayShown());
    Host().ShowLoading();
    Host().ShowLoading();
    EXPECT_TRUE(OverlayShown());
    // Shows are counted, so two of them need two hides before the overlay goes away.
    EXPECT_EQ(Overlay().RequestNum(), 2);
    Host().HideLoading();
    EXPECT_TRUE(OverlayShown()) << "one request is still pending";
    Host().HideLoading();
    EXPECT_FALSE(OverlayShown());
    Host().HideLoading();
    // The count stops at 0. If it fell to -1, the next show would only bring it back to 0 and the
    // overlay would stay hidden.
    EXPECT_EQ(Overlay().RequestNum(), 0) << "an extra hide is harmless";
}

TEST_F(AppPipelineHostTest, TheOkDialogShowsTheTextWithoutTitleAndItsButtonRunsTheCallback) {
    int ok = 0;
    Host().CreateOkDialog("通信エラー", [&] { ++ok; });
    ButtonReplaceDialog* dialog = framework_test::NewestSystemDialog();
    ASSERT_NE(dialog, nullptr);
    h.StepFrames(1);
    EXPECT_EQ(dialog->textTitle->GetViewText(), "");
    EXPECT_EQ(dialog->textBody->GetViewText(), "通信エラー");
    // A dialog with a single choice uses the centre button and switches the outer two off.
    EXPECT_TRUE(dialog->buttonBottomCenter->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->buttonBottomLeft->Owner().ActiveSelf());
    EXPECT_FALSE(dialog->buttonBottomRight->Owner().ActiveSelf());
    Tap(kOkButton);
    EXPECT_EQ(ok, 1);
    // The callback does nothing but count, so the dialog has closed by itself.
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
}

TEST_F(AppPipelineHostTest, TheYesNoDialogRunsOnlyThePressedButtonsCallback) {
    int yes = 0, no = 0;
    Host().CreateYesNoDialog(
        "リトライしますか？", [&] { ++yes; }, [&] { ++no; });
    ASSERT_NE(framework_test::NewestSystemDialog(), nullptr);
    EXPECT_EQ(framework_test::NewestSystemDialog()->textBody->GetViewText(), "リトライしますか？");
    h.StepFrames(1);
    Tap(kYesButton);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());

    // The first dialog closed on Yes, so No needs a new one. The counters carry on, and yes has to
    // stay at 1.
    Host().CreateYesNoDialog(
        "リトライしますか？", [&] { ++yes; }, [&] { ++no; });
    h.StepFrames(1);
    Tap(kNoButton);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_TRUE(DialogManager::Instance().Dialogs().empty());
}

TEST_F(AppPipelineHostTest, BackToTheTitleIsAFadedChangeWithTheNormalLoadingScreen) {
    Host().LoadTitleScene();
    EXPECT_TRUE(Manager().IsSceneLoading());
    // The fade exists as soon as the call returns, while the loading screen may take up to 30
    // frames to appear.
    ASSERT_NE(TransitionObject(), nullptr);
    EXPECT_EQ(TransitionObject()->Name(), "FadeTransition");
    ASSERT_TRUE(h.StepUntil([&] { return LoadingScreen() != nullptr; }, 30));
    EXPECT_EQ(LoadingScreen()->GetPattern(),
              Zavel::Common::Loading::ScreenLoading::Pattern::Normal);
    FinishChange();
    EXPECT_EQ(Manager().ActiveScene(), SceneBuildIndex::Title);
    // The title scene loaded its resources once, with the default parameter.
    EXPECT_EQ(sceneTrace.Count("Title.LoadResources(default)"), 1);
}

TEST_F(AppPipelineHostTest, NoticeValuesGoToTheNoticeManager) {
    // Written through the host and read from the manager, then the other way round with 42, so a
    // private copy on either side would show.
    Host().SetNoticeLastCheckDt(1'711'972'800);
    EXPECT_EQ(NoticeManager::Instance()->LastCheckDt(), 1'711'972'800);
    NoticeManager::Instance()->SetLastCheckDt(42);
    EXPECT_EQ(Host().NoticeLastCheckDt(), 42);

    // The app's own banner template, once its bundles are on the device.
    Zavel::TestSupport::BundleShelf shelf;
    Zavel::TestSupport::ShelveNoticeBanner(shelf);
    Host().OpenNoticeRequest(Zavel::TestSupport::MakeNotice(
        Zavel::TestSupport::NoticeData::NoticeType::ranking, "ランキング開催中"));
    // The banner appears some frames after the request. Until then Notice() may be null or still
    // hidden, so the condition tests both.
    ASSERT_TRUE(h.StepUntil(
        [] {
            const UINotice* banner = NoticeManager::Instance()->Notice();
            return banner && banner->GetState() != UINotice::State::Hide;
        },
        10));
    EXPECT_EQ(NoticeManager::Instance()->Notice()->textMessage.Get()->GetText(),
              "ランキング開催中");
}

TEST_F(AppPipelineHostTest, ProcessValuesComeFromTheirStores) {
    EXPECT_FALSE(Host().IsReviewVersion());
    // Set in the store and read through the host; the fixture's destructor sets it back to false.
    GlobalDataManager::Instance().SetIsReviewVersion(true);
    EXPECT_TRUE(Host().IsReviewVersion());
    EXPECT_EQ(Host().GetAssetBundleVersion(), 0) << "nothing downloaded yet";

    const std::int64_t device = h.GetClock().WallUnixMilliseconds();
    // Claims a server time one hour (3,600,000 ms) ahead of the device. No frame is stepped before
    // the check, and the exact comparison depends on the harness clock standing still meanwhile.
    Host().UpdateTimeSpan(DateUtility::DateTime::FromUnixMilliseconds(device + 3'600'000));
    EXPECT_EQ(DateUtility::Now().UnixMilliseconds(), device + 3'600'000);
    // The offset is process-wide; later tests start on the device clock.
    Host().UpdateTimeSpan(DateUtility::DateTime::FromUnixMilliseconds(device));
}

}  // namespace
