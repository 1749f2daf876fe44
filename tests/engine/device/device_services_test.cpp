/*
 * Exercises the clipboard, free space, application state, UI-thread work and attribution on a
 * desktop, with no device behind them. Most are reached through static calls, so their state can
 * outlive a test, and several tests put it back by hand. The frame tests make a request, check
 * that no callback has run yet, then step the harness and look at what was recorded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"
#include "engine/device/activity.h"
#include "engine/device/application.h"
#include "engine/device/attribution.h"
#include "engine/device/clipboard.h"
#include "engine/device/free_space.h"
#include "engine/device/recording_attribution.h"
#include "engine/storage/app_paths.h"
#include "engine/testing/harness.h"
#include "tests/engine/storage/temp_folder.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

TEST(ClipboardTest, HeadlessCopiesStayInMemory) {
    Clipboard::SetText("顧客ID: 1234-5678");
    EXPECT_EQ(Clipboard::GetText(), "顧客ID: 1234-5678");
    Clipboard::SetText("");
    EXPECT_EQ(Clipboard::GetText(), "");
}

TEST(FreeSpaceTest, CountsTheCacheFoldersFileSystem) {
    storage_test::TempFolder folder;
    AppPaths::SetCacheDirectory(folder.Path());
    EXPECT_GT(CacheFolderFreeBytes(), 0u);
    // The cache directory is a static setting, so it is taken back before the temporary folder
    // goes out of scope.
    AppPaths::SetCacheDirectory({});
}

TEST(ApplicationTest, DescribesADesktopBuild) {
    EXPECT_FALSE(Application::IsAndroid());
    EXPECT_FALSE(Application::Version().empty());
    EXPECT_FALSE(Application::Identifier().empty());
}

// Puts the frame number in front of each event, so one list shows both the order of the callbacks
// and the frame they ran in. The list is borrowed from the test.
class PauseRecorder : public Component {
public:
    explicit PauseRecorder(std::vector<std::string>& events) : events(events) {}

protected:
    void OnApplicationPause(bool paused) override {
        events.push_back(std::to_string(Time::FrameCount()) + (paused ? " pause" : " resume"));
    }
    void OnApplicationQuit() override {
        events.push_back(std::to_string(Time::FrameCount()) + " quit");
    }

private:
    std::vector<std::string>& events;
};

TEST(ApplicationTest, PauseResumeAndQuitReachComponents) {
    testing::Harness harness;
    std::vector<std::string> events;
    SceneObject::Create("Listener")->AddComponent<PauseRecorder>(events);
    Application::SetPaused(true);
    // SetPaused only makes the request; the components hear of it during the next frame.
    EXPECT_TRUE(events.empty());
    harness.StepFrames(1);
    Application::SetPaused(false);
    harness.StepFrames(1);
    Application::Quit();
    // The quit request shows at once, while OnApplicationQuit waits for frame 3.
    EXPECT_TRUE(harness.GetRuntime().IsQuitRequested());
    harness.StepFrames(1);
    EXPECT_THAT(events, ElementsAre("1 pause", "2 resume", "3 quit"));
}

TEST(ActivityTest, UiThreadWorkRunsInTheNextFrame) {
    testing::Harness harness;
    std::vector<std::int64_t> ran;
    Activity::Current().RunOnUiThread([&] { ran.push_back(Time::FrameCount()); });
    EXPECT_TRUE(ran.empty());
    harness.StepFrames(2);
    // Two frames passed but the work ran once, in the first, so it is removed from the queue when
    // it runs.
    EXPECT_THAT(ran, ElementsAre(1));
}

TEST(AttributionTest, IsOffUnlessASdkIsSet) {
    // The off SDK takes every call and does nothing.
    Attribution& off = Attribution::Current();
    off.SetDeveloperKey("key");
    off.Start("key", "AttributionCallback");
    off.LogEvent(attribution_event::kLogin, {});

    RecordingAttribution recording;
    Attribution::SetCurrent(&recording);
    EXPECT_EQ(&Attribution::Current(), &recording);
    // The recording object is a local that SetCurrent points to, so it must be unset before the
    // test ends. Null brings back the very object that was current at the start, which the address
    // comparison below proves.
    Attribution::SetCurrent(nullptr);
    EXPECT_EQ(&Attribution::Current(), &off);
}

TEST(AttributionTest, TheRecordingSdkDropsEventsBeforeItStarts) {
    RecordingAttribution sdk;
    sdk.LogEvent(attribution_event::kLogin, {});
    sdk.SetDeveloperKey("AbCdEfGhIjKlMnOpQrStUv");
    sdk.SetAppId("zavel.test");
    // A key and an app id do not count as a start, so this event is dropped like the one before
    // them, giving two.
    sdk.LogEvent(attribution_event::kTutorialCompletion, {});
    EXPECT_FALSE(sdk.IsStarted());
    EXPECT_TRUE(sdk.Events().empty());
    EXPECT_EQ(sdk.DroppedEvents(), 2);

    sdk.Start("AbCdEfGhIjKlMnOpQrStUv", "AttributionCallback");
    const std::map<std::string, std::string> purchase = {
        {std::string(attribution_value::kRevenue), "120"},
        {std::string(attribution_value::kContentId), "gem.small"},
        {std::string(attribution_value::kContentType), "gem.small"},
        {std::string(attribution_value::kCurrency), "JPY"},
    };
    sdk.LogEvent(attribution_event::kPurchase, purchase);
    EXPECT_EQ(sdk.DeveloperKey(), "AbCdEfGhIjKlMnOpQrStUv");
    EXPECT_EQ(sdk.AppId(), "zavel.test");
    EXPECT_EQ(sdk.StartKey(), "AbCdEfGhIjKlMnOpQrStUv");
    EXPECT_EQ(sdk.CallbackObject(), "AttributionCallback");
    ASSERT_EQ(sdk.Events().size(), 1u);
    EXPECT_EQ(sdk.Events()[0].name, attribution_event::kPurchase);
    EXPECT_EQ(sdk.Events()[0].values, purchase);
    // Still two: the purchase was recorded, and Start neither replays the dropped events nor
    // clears their count.
    EXPECT_EQ(sdk.DroppedEvents(), 2);
}

}  // namespace
}  // namespace engine
