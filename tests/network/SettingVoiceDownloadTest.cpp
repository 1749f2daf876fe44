// The voice-data download of the settings against the local content server: the row's two
// states, the question with its size, the progress, a cancel, and a retry after a drop.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Scenes/Setting/Dialogs/SettingDownloadDialog.h"
#include "Scenes/Title/TitleAssetBundleDownloder.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "engine/text/format.h"
#include "tests/network/SettingAppFixture.h"
#include "tools/contentbuild/content_build.h"

namespace Zavel::Scenes::Setting {
namespace {

namespace fs = std::filesystem;
using Dialogs::SettingDownloadDialog;
using Menu::UISettingMenuView;
using Zavel::Common::AssetBundle::AssetBundleDownloader;

// Must match the voice files that OptionsWithVoices writes, since the tests compare it with the
// downloader's count of files still to fetch.
constexpr int kVoices = 3;
// Screen points of the two answers of a question dialog. The retry question is answered at kYes as
// well.
constexpr engine::Vec2 kNo{190, 408};
constexpr engine::Vec2 kYes{450, 408};

// Needs a running test, because current_test_info() is null outside one. A fixture's constructor
// already counts as inside.
std::string VoiceTestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// One folder per test name keeps the tests' files apart. Repeated calls in one test give the same
// path, so the content build, the data directory and the walk over the built bundles meet in the
// same place.
fs::path ContentRoot() {
    return fs::path(::testing::TempDir()) / ("setting_voice_" + VoiceTestName());
}

// A content build of one standard bundle and `kVoices` optional voice bundles.
localserver::ServerOptions OptionsWithVoices() {
    const fs::path root = ContentRoot();
    // Clears what an earlier run left. This happens while the base fixture's argument is
    // evaluated, before the constructor body creates the data folder under the same root, so that
    // folder is not wiped.
    fs::remove_all(root);
    const fs::path assets = root / "assets";
    auto write = [&](const std::string& path, std::size_t size) {
        fs::create_directories((assets / path).parent_path());
        engine::WriteAllText(assets / path, std::string(size, 'v'));
    };
    write("Scenes/Road/Data/Asset.bytes", 1500);
    for (int i = 0; i < kVoices; ++i) {
        // The files hold the same letter and differ in length: 1000, 1010 and 1020 bytes, 3030 in
        // all.
        write("Sounds/Voice/Sample/Voice" + std::to_string(i) + ".bytes", 1000 + 10 * i);
    }
    contentbuild::BuildOptions build;
    build.assetRoot = assets;
    build.outputFolder = root / "content";
    build.listVersion = 4;
    // Has to run after the assets are written and before the server gets the output folder.
    contentbuild::BuildContent(build);
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.contentFolder = root / "content";
    return options;
}

TEST(SettingDownloadProgressTest, ThePercentageIsCutTowardsZero) {
    struct Case {
        int count, total, percent;
    };
    // 2 of 3 is 66.7 and gives 66, where rounding would give 67. A total of 0 gives 0 instead of a
    // division by zero.
    for (const Case& c : {Case{1, 3, 33}, Case{2, 3, 66}, Case{3, 3, 100}, Case{1, 7, 14},
                          Case{0, 5, 0}, Case{2, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + "/" + std::to_string(c.total));
        EXPECT_EQ(SettingDownloadDialog::ProgressPercent(c.count, c.total), c.percent);
    }
}

class SettingVoiceDownloadTest : public Zavel::TestSupport::SettingAppFixture {
protected:
    // The downloader and the list manager are shared by the whole process, so both are set back
    // after the data directory points at this test's folder and before anything is fetched. The
    // fetch sits in a void function because ASSERT macros return, which a constructor does not
    // allow. GoogleTest leaves out the test body when a fatal failure was recorded during
    // construction.
    SettingVoiceDownloadTest() : SettingAppFixture(OptionsWithVoices()) {
        const fs::path data = ContentRoot() / "data";
        fs::create_directories(data);
        engine::AppPaths::SetDataDirectory(data);
        Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
        FetchTheListAndTheStandardSet();
    }
    // Drops this test's list and download state, so that the next test in the same process does
    // not begin with it.
    ~SettingVoiceDownloadTest() override {
        Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
    }

    // What the title does before home: the newest list, then the standard set.
    void FetchTheListAndTheStandardSet() {
        const auto& global = Zavel::Common::Data::GlobalDataManager::Instance();
        bool listed = false;
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            global.LatestAssetBundleVersion(), global.LatestAssetBundleHash(),
            [&] { listed = true; }, [](std::int64_t) {});
        ASSERT_TRUE(Pump([&] { return listed; }));
        // The standard set is requested once the list has arrived, not alongside it.
        bool done = false;
        AssetBundleDownloader::Instance().DownloadStandardAssetBundle(
            [](int) {}, [&] { done = true; }, [](std::int64_t) {});
        ASSERT_TRUE(Pump([&] { return done; }));
        // With the standard bundle fetched, the three voices are what remains, and each test
        // starts from this count.
        ASSERT_EQ(AssetBundleDownloader::Instance().GetAddDownloadFileCount(), kVoices);
    }
    // Returns the first progress dialog among those shown, or null if there is none. The caller
    // does not own it, and should ask again after a step that may close the dialog.
    static SettingDownloadDialog* Progress() {
        for (const auto& shown :
             Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().Dialogs()) {
            if (auto* progress = dynamic_cast<SettingDownloadDialog*>(shown.Dialog.Get())) {
                return progress;
            }
        }
        return nullptr;
    }
    // Goes through the menu view on each call, so the settings must be open.
    UISettingMenuView& Row() { return *MenuView()->menuView; }
};

TEST_F(SettingVoiceDownloadTest, YesFetchesTheVoicesAndTheRowTurnsDone) {
    OpenSettings();
    EXPECT_TRUE(Row().voiceDataButtonObject->ActiveSelf());
    EXPECT_TRUE(Row().notificationBadgeImage->Enabled());
    EXPECT_FALSE(Row().voiceDataDownloadedObject->ActiveSelf());

    TapItem(&UISettingMenuView::voiceDataDownloadItem);
    ASSERT_NE(Progress(), nullptr) << "the progress lies open beneath the question";
    // About 3 KB in all: announced as the smallest figure shown.
    EXPECT_EQ(framework_test::NewestDialogBody(),
              engine::Format(Message("G_setting_download_003"), 0.01))
        << framework_test::NewestDialogBody();
    // The question is still open here. A tap on another menu item must not start its request,
    // which the server's log would show.
    TapItem(&UISettingMenuView::helpMenuItem);
    EXPECT_TRUE(server.Log().EntriesFor("tutorial/guide").empty()) << "the lock holds";

    Tap(kYes);
    // The menu counts as executing until the download is over, so this is what the test waits on
    // before it reads the row.
    ASSERT_TRUE(Pump([&] { return !MenuView()->IsExecuting(); }));
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_EQ(AssetBundleDownloader::Instance().GetAddDownloadFileCount(), 0);
    EXPECT_FALSE(Row().voiceDataButtonObject->ActiveSelf());
    EXPECT_FALSE(Row().notificationBadgeImage->Enabled());
    EXPECT_TRUE(Row().voiceDataDownloadedObject->ActiveSelf());

    // Nothing left: the action only refreshes the row and frees the menu.
    const std::size_t before = DialogCount();
    TapItem(&UISettingMenuView::voiceDataDownloadItem);
    EXPECT_EQ(DialogCount(), before);
    EXPECT_FALSE(MenuView()->IsExecuting());
}

// Answering no has to take away both dialogs, the question and the progress beneath it, and must
// leave the three voices still to be fetched.
TEST_F(SettingVoiceDownloadTest, NoRemovesTheProgressAndLeavesTheMenuFree) {
    OpenSettings();
    TapItem(&UISettingMenuView::voiceDataDownloadItem);
    Tap(kNo);
    EXPECT_EQ(Progress(), nullptr);
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_FALSE(MenuView()->IsExecuting());
    EXPECT_EQ(AssetBundleDownloader::Instance().GetAddDownloadFileCount(), kVoices);
    TapItem(&UISettingMenuView::voiceDataDownloadItem);
    EXPECT_NE(Progress(), nullptr) << "a second run asks again with a new progress";
}

TEST_F(SettingVoiceDownloadTest, ADropOffersARetryThatGoesOnWithoutAsking) {
    std::vector<std::string> voices;
    // The bundle paths are read from the build's output instead of being written out here. The
    // list files are skipped, so no fault is set on them.
    for (const auto& entry :
         fs::recursive_directory_iterator(ContentRoot() / "content/real/AssetBundle/Android")) {
        const std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && !name.starts_with("AssetBundleList_")) {
            // Rebuilds the path relative to the server's content, with forward slashes on each
            // platform, as the fault is set by this text.
            voices.push_back(
                "content/real/AssetBundle/Android/" +
                fs::relative(entry.path(), ContentRoot() / "content/real/AssetBundle/Android")
                    .generic_string());
        }
    }
    OpenSettings();
    // Every bundle not yet on the device drops once.
    for (const auto& path : voices) {
        // Set after the fixture has fetched the list and the standard set, so those downloads do
        // not use up a fault.
        SetFault(path + "*1=drop");
    }
    TapItem(&UISettingMenuView::voiceDataDownloadItem);
    Tap(kYes);
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody() == Message("G_title_dialog_005"); }));
    ASSERT_NE(Progress(), nullptr);
    // Read while the progress is open, to be compared after each retry.
    const int total = Progress()->downloadTotalFileNum;
    EXPECT_EQ(total, kVoices);
    Tap(kYes);  // retry
    // A retry ends either with the menu free or with another retry question, because a different
    // bundle may still have its one drop ahead. Waiting for just one of the two could time out.
    ASSERT_TRUE(Pump([&] {
        return !MenuView()->IsExecuting() ||
               framework_test::NewestDialogBody() == Message("G_title_dialog_005");
    }));
    while (framework_test::NewestDialogBody() == Message("G_title_dialog_005")) {
        // The two are the progress and the retry question. A third would be the size question
        // asked again.
        EXPECT_EQ(DialogCount(), 2u) << "no question over a retry";
        // The total stays at 3 even when some voices arrived in an earlier round.
        EXPECT_EQ(Progress()->downloadTotalFileNum, total) << "the total stays";
        Tap(kYes);
        ASSERT_TRUE(Pump([&] {
            return !MenuView()->IsExecuting() ||
                   framework_test::NewestDialogBody() == Message("G_title_dialog_005");
        }));
    }
    EXPECT_FALSE(MenuView()->IsExecuting());
    EXPECT_EQ(AssetBundleDownloader::Instance().GetAddDownloadFileCount(), 0);
}

}  // namespace
}  // namespace Zavel::Scenes::Setting
