// The title's road past the login against the local game and content servers, walked by taps:
// the review flag, the next scene by introduction progress, the cut-off notice, the content
// download with its failures, and the cache clear; then the first-run introduction from each
// saved stage.
#include <gtest/gtest.h>

// First: the play's headers name the game's common namespace unqualified, which the scenes'
// common namespace would hide.
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameScene.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/PlaySeed.h"
#include "tests/game/TouchPlayer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LicenseAgreeRequest.h"
#include "Common/Network/Http/Protocol/LicenseAgreeResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "Scenes/Common/Dialog/Download/DownloadConfirmDialog.h"
#include "Scenes/Common/Dialog/Download/DownloadDialog.h"
#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "Scenes/Introduction/IntroductionPuzzleSetupPopup.h"
#include "Scenes/Introduction/IntroductionScene.h"
#include "Scenes/Title/TitleSceneController.h"
#include "engine/core/random.h"
#include "engine/physics/box2d_driver.h"
#include "engine/physics/physics_2d.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/network/TitleAppFixture.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/wait_until.h"
#include "tools/contentbuild/content_build.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::Title {
namespace {

namespace fs = std::filesystem;
using Zavel::Common::AssetBundle::AssetBundleDownloader;
using Zavel::Common::Network::Http::HttpSettings;
using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Scenes::Common::Dialog::Download::DownloadConfirmDialog;
using Zavel::Scenes::Common::Dialog::Download::DownloadDialog;

constexpr engine::Vec2 kTitleTap{320, 800};
// The third of the title's buttons: 420 below the middle of a screen 1136 high, so y is 568 - 420
// = 148.
constexpr engine::Vec2 kCacheClearButton{520, 148};
// The general dialog's two buttons, and the download confirmation's standard-set button.
constexpr engine::Vec2 kLeft{190, 408};
// The button that goes on: it retries a failed download and confirms the cache clear and the
// tutorial's retry. The left one declines or cancels.
constexpr engine::Vec2 kRight{450, 408};
constexpr engine::Vec2 kStandardSet{180, 388};
// Each asset file written below ends up as one bundle, so this is also the total the progress
// dialog shows.
constexpr int kBundles = 6;
// The tutorial setup's start button, below the middle of its popup.
constexpr engine::Vec2 kTutorialStart{320, 248};
// The tutorial result's OK, to the right below the middle of its popup.
constexpr engine::Vec2 kTutorialResultOk{460, 268};
// Left of the result's OK and at the same height.
constexpr engine::Vec2 kTutorialResultRetry{180, 268};

fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / name;
    // Removes what an earlier run left behind. The name may hold a slash, as a parameterised test
    // is called by its test and its case, such as "TheProgressChoosesTheNextScene/completed"; the
    // nested folder is why the next line creates the parents too.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Works only while a test is current, which includes its fixture's constructor and destructor.
// Outside of that there is no test info to ask.
std::string TitleTestName() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

// A fixture folder of the test's own, with pieces of its files replaced when asked.
struct Patch {
    // The path below the fixture folder.
    const char* file = nullptr;
    // The first place where this text occurs is replaced, and a text that does not occur fails the
    // test.
    const char* from = nullptr;
    const char* to = nullptr;
};

// The server on a small content build of its own: `kBundles` standard bundles.
localserver::ServerOptions OptionsWithContent(const std::string& name,
                                              const std::vector<Patch>& patches) {
    // Everything lies under one root named after the test: the assets, the content built from
    // them, and the patched fixtures. TitleRoadTest puts the same path together for its content
    // member, so the two must change together.
    const fs::path root = FreshFolder("title_road_" + name);
    const fs::path assets = root / "assets";
    for (int i = 0; i < kBundles; ++i) {
        const fs::path file =
            assets / "Scenes/Road/Data" / ("Asset" + std::to_string(i) + ".bytes");
        fs::create_directories(file.parent_path());
        // Every asset gets its own letter and length, from 2000 times a for the first to 2050
        // times f for the sixth, so no two have the same content.
        engine::WriteAllText(file, std::string(2000 + 10 * i, static_cast<char>('a' + i)));
    }
    contentbuild::BuildOptions build;
    build.assetRoot = assets;
    build.outputFolder = root / "content";
    // The version the title is expected to end up with. The test with an old local list builds its
    // earlier content as version 2.
    build.listVersion = 3;
    contentbuild::BuildContent(build);

    const fs::path fixtures = root / "fixtures";
    fs::copy(ZAVEL_LOCALSERVER_FIXTURES, fixtures, fs::copy_options::recursive);
    for (const Patch& patch : patches) {
        // The file is read afresh for each patch and written back after it, so several patches to
        // one file add up, as the two to introduction.json do.
        std::string text = *engine::ReadAllText(fixtures / patch.file);
        const auto at = text.find(patch.from);
        // Reported without leaving the function, which has a value to return; the check below then
        // skips the replacement.
        EXPECT_NE(at, std::string::npos) << patch.from;
        if (at != std::string::npos) {
            text.replace(at, std::string_view(patch.from).size(), patch.to);
        }
        engine::WriteAllText(fixtures / patch.file, text);
    }
    localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
    options.fixtureFolder = fixtures;
    options.contentFolder = root / "content";
    return options;
}

class TitleRoadTest : public Zavel::TestSupport::TitleAppFixture {
protected:
    // The base is built first, and with it the content folder on disk. The content member only
    // names that folder afterwards.
    explicit TitleRoadTest(const std::vector<Patch>& patches = {})
        : TitleAppFixture(OptionsWithContent(TitleTestName(), patches)),
          content(fs::path(::testing::TempDir()) / ("title_road_" + TitleTestName()) / "content") {
        // An empty data folder makes the device one without any content. The list manager and the
        // downloader are shared by the whole process, so they are reset after the folder has
        // changed; otherwise they could carry an earlier test's state into this one.
        engine::AppPaths::SetDataDirectory(FreshFolder("title_road_data_" + TitleTestName()));
        Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
    }
    // Undoes the process-wide state a test may leave, such as the review flag that TitleReviewTest
    // turns on, so the next test starts without it.
    ~TitleRoadTest() override {
        Zavel::Common::Data::GlobalDataManager::Instance().SetIsReviewVersion(false);
        Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
    }

    std::size_t Sent(const std::string& path) { return server.Log().EntriesFor(path).size(); }
    static bool SceneOpen(SceneBuildIndex index) {
        auto* scenes = SceneManager::Instance();
        return scenes->ActiveScene() == index && !scenes->IsSceneLoading();
    }
    // Steps a frame on each pass, because a scene change needs both: answers that arrive in real
    // time and fades that run on the clock.
    bool PumpUntilScene(SceneBuildIndex index) {
        return Pump([&] {
            harness.StepFrames(1);
            return SceneOpen(index);
        });
    }
    static bool ConfirmOpen() {
        return engine::SceneObject::FindFirstActive<DownloadConfirmDialog>() != nullptr;
    }
    // The progress dialog, also while a dialog above it hides it.
    static DownloadDialog* Progress() {
        // Goes through the dialog manager's own list, since a search for active objects would miss
        // a hidden dialog. The cast gives null for other kinds of dialog, and the result is null
        // when no progress dialog is open.
        for (const auto& shown :
             Zavel::Common::Dialog::Implement::DialogManager::DialogManager::Instance().Dialogs()) {
            if (auto* progress = dynamic_cast<DownloadDialog*>(shown.Dialog.Get())) {
                return progress;
            }
        }
        return nullptr;
    }
    bool PumpUntilText(const char* id) {
        return Pump([id] { return framework_test::NewestDialogBody() == Message(id); });
    }
    TitleSceneController* Title() {
        return engine::SceneObject::FindFirstActive<TitleSceneController>();
    }
    // While the title is being loaded there may be no controller, so this is tested first and
    // counts as not logged in.
    bool LoggedIn() {
        return Title() != nullptr &&
               Title()->LoginStatus() == TitleSceneController::TitleLoginStatus::LoginSuccess;
    }
    // The content paths of the bundles (below the server's base), sorted.
    std::vector<std::string> BundlePaths() const {
        std::vector<std::string> paths;
        const fs::path android = content / "real/AssetBundle/Android";
        for (const auto& entry : fs::recursive_directory_iterator(android)) {
            const std::string name = entry.path().filename().string();
            // The list file lies in the same folder as the bundles and is left out, so that what
            // remains can be compared with kBundles.
            if (entry.is_regular_file() && !name.starts_with("AssetBundleList_")) {
                // The generic form has forward slashes on every platform, as the server's paths
                // do.
                paths.push_back("content/real/AssetBundle/Android/" +
                                fs::relative(entry.path(), android).generic_string());
            }
        }
        // A directory is walked in no fixed order. Sorting lets the tests pick the first or the
        // last bundle and mean the same one each time.
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    // The list's file name ends in a hash, so it is searched for by its prefix. An empty result
    // means that there is no list.
    std::string ListPath() const {
        for (const auto& entry : fs::directory_iterator(content / "real/AssetBundle/Android")) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("AssetBundleList_")) {
                return "content/real/AssetBundle/Android/" + name;
            }
        }
        return "";
    }
    // Taps to start, then the standard set once the confirmation is up.
    void StartAndChooseTheStandardSet() {
        // For a player whose progress makes the title download. Elsewhere no confirmation comes
        // and the wait below fails.
        Tap(kTitleTap);
        ASSERT_TRUE(Pump([] { return ConfirmOpen(); }));
        Tap(kStandardSet);
    }

    fs::path content;
};

struct Route {
    const char* name;
    // Where PlayerAt puts the player before the app starts.
    IntroductionProgress progress;
    bool downloads;        // the title brings the content up to date first
    SceneBuildIndex next;  // Title: the nickname input opens instead
};

class TitleRouteTest : public TitleRoadTest, public ::testing::WithParamInterface<Route> {};

// Follows one saved progress from the tap to the scene it leads to, and checks by the requests and
// the stored keys that only the data for that scene was fetched.
TEST_P(TitleRouteTest, TheProgressChoosesTheNextScene) {
    const Route& route = GetParam();
    PlayerAt(route.progress);
    BootToTheTitle();
    Tap(kTitleTap);
    if (route.downloads) {
        ASSERT_TRUE(Pump([] { return ConfirmOpen(); })) << "below 90 nothing is downloaded";
        Tap(kStandardSet);
        ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
        EXPECT_EQ(Progress(), nullptr) << "the progress dialog closed";
        // Waits a while to show that the title does not go on by itself after the download. The
        // second tap is what leaves it.
        harness.StepFrames(30);
        EXPECT_TRUE(SceneOpen(SceneBuildIndex::Title)) << "after a download the title waits";
        Tap(kTitleTap);
    }
    // Title as the next scene means that no scene change is expected: a player without a name gets
    // the input on the title itself.
    if (route.next == SceneBuildIndex::Title) {
        ASSERT_TRUE(Pump([] { return InputOpen(); }));
        EXPECT_FALSE(ConfirmOpen());
        return;
    }
    ASSERT_TRUE(PumpUntilScene(route.next));
    EXPECT_FALSE(ConfirmOpen());
    // The two ways exclude each other: home asks for areaMap/info once and not for the
    // introduction's data, and the introduction does the reverse.
    const bool home = route.next == SceneBuildIndex::AreaMap;
    EXPECT_EQ(Sent("areaMap/info"), home ? 1u : 0u);
    EXPECT_EQ(Sent("introduction/data"), home ? 0u : 1u);
    EXPECT_TRUE(
        SavePrefs::HasKey(home ? SaveKey::MainDeckCharaCardId : SaveKey::DefaultCharaCardId));
    // Every text the title and its download show is in the server's message master: a missing
    // one is reported to the server as an error. (This content build has none of the home's
    // templates, which the area map reports missing.)
    for (const auto& report : server.Log().EntriesFor("client/error/log")) {
        // Other reports are allowed here, so the tag is compared instead of expecting an empty
        // log.
        EXPECT_NE(localserver::TextAt(*report.body, "tag"), "MessageMasterNotFound")
            << localserver::TextAt(*report.body, "message").value_or("");
    }
}

// The test names further down give the progress as numbers: name_inputed is 20, puzzle_cleared 50,
// download_started 80 and download_finished 90. At 80 the title brings nothing, because the
// introduction does the download itself; from 90 on the title does it.
INSTANTIATE_TEST_SUITE_P(
    Progress, TitleRouteTest,
    ::testing::Values(
        Route{"initialized", IntroductionProgress::initialized, false, SceneBuildIndex::Title},
        Route{"name_inputed", IntroductionProgress::name_inputed, false,
              SceneBuildIndex::Introduction},
        Route{"puzzle_cleared", IntroductionProgress::puzzle_cleared, false,
              SceneBuildIndex::Introduction},
        Route{"download_started", IntroductionProgress::download_started, false,
              SceneBuildIndex::Introduction},
        Route{"download_finished", IntroductionProgress::download_finished, true,
              SceneBuildIndex::Introduction},
        Route{"completed", IntroductionProgress::completed, true, SceneBuildIndex::AreaMap}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TitleRoadTest, ADroppedBundleRetriesWithoutAskingAndKeepsItsTotal) {
    const std::vector<std::string> bundles = BundlePaths();
    ASSERT_EQ(bundles.size(), static_cast<std::size_t>(kBundles));
    // The connection is dropped for the first request of the last bundle only, so the retry
    // succeeds.
    SetFault(bundles.back() + "*1=drop");
    PlayerAt(IntroductionProgress::completed);
    BootToTheTitle();
    StartAndChooseTheStandardSet();
    ASSERT_TRUE(PumpUntilText("G_title_dialog_005"));
    DownloadDialog* progress = Progress();
    ASSERT_NE(progress, nullptr);
    // Five of six have arrived, so the text checked below reads 5/6. The total stays at six and
    // does not shrink to what is still missing.
    const int before = progress->DownloadedFileCount;
    EXPECT_EQ(before, kBundles - 1) << "the others arrived";
    EXPECT_EQ(progress->downloadCountText->GetViewText(),
              "ダウンロード中 " + std::to_string(before) + "/" + std::to_string(kBundles));

    Tap(kRight);  // retry
    EXPECT_FALSE(ConfirmOpen()) << "a retry does not ask again";
    // On a failure, the top dialog and the bundles still missing tell a tap that went nowhere
    // from a download that never ended.
    ASSERT_TRUE(Pump([&] { return LoggedIn(); }))
        << framework_test::NewestDialogBody() << "; missing "
        << AssetBundleDownloader::Instance().GetStandardDownloadFileCount();
    // Zero files left to fetch means that the retry brought the missing bundle.
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0);
    // A cache clear, then a tap: the same scene downloads again and asks again.
    Tap(kCacheClearButton);
    // The first dialog asks whether to clear and the right button agrees; the second says that it
    // is done.
    ASSERT_TRUE(PumpUntilText("G_title_cachecelar_dialog_001"));
    Tap(kRight);
    ASSERT_TRUE(PumpUntilText("G_title_cachecelar_dialog_002"));
    EXPECT_FALSE(SavePrefs::HasKey(SaveKey::AssetBundleVersion));
    Tap(kOk);
    Tap(kTitleTap);
    ASSERT_TRUE(Pump([] { return ConfirmOpen(); })) << "cleared content is fetched again";
    Tap(kStandardSet);
    // No further tap is needed here: this time the end of the download leads home, while after the
    // first download the title waits.
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::AreaMap));
}

// A returning player whose device holds the previous content: the title fetches the new list
// and only the bundle that changed (every other bundle answers 500), then goes home.
TEST_F(TitleRoadTest, AnOldLocalListBringsOnlyTheChangedBundleBeforeHome) {
    PlayerAt(IntroductionProgress::completed);
    // The device downloaded the previous version, whose first asset differed, from a server
    // of its own.
    const fs::path old = FreshFolder("title_road_old_" + TitleTestName());
    fs::copy(content.parent_path() / "assets", old / "assets", fs::copy_options::recursive);
    // The one difference between the two builds. The other five assets are copied unchanged, so
    // their bundles come out the same in both.
    engine::WriteAllText(old / "assets/Scenes/Road/Data/Asset0.bytes", "the previous asset");
    contentbuild::BuildOptions build;
    build.assetRoot = old / "assets";
    build.outputFolder = old / "content";
    build.listVersion = 2;
    const contentbuild::BuildResult previous = contentbuild::BuildContent(build);
    {
        // A server for this block only. It is gone when the block ends, so nothing the title does
        // later can be answered from the old content.
        localserver::ServerOptions options = Zavel::TestSupport::ServerOnTestKeys();
        options.contentFolder = old / "content";
        localserver::Server oldServer(std::move(options));
        // The downloader takes its address from the current settings, so they point to the old
        // server for now and are set back after the block.
        HttpSettings::SetCurrent(HttpSettings::Load(oldServer.WriteClientSettings()));
        auto& downloader = AssetBundleDownloader::Instance();
        bool listed = false;
        // The error callback does nothing: a failure shows as a flag that stays false until the
        // wait gives up. The list has to be there before the bundles are asked for, as it names
        // them.
        downloader.DownloadAssetBundleList(
            2, previous.listHash, [&] { listed = true; }, [](std::int64_t) {});
        ASSERT_TRUE(Pump([&] { return listed; }));
        bool saved = false;
        downloader.DownloadStandardAssetBundle([](int) {}, [&] { saved = true; },
                                               [](std::int64_t) {});
        ASSERT_TRUE(Pump([&] { return saved; }));
        ASSERT_EQ(downloader.GetAssetBundleVersion(), 2);
    }
    HttpSettings::SetCurrent(HttpSettings::Load(server.WriteClientSettings()));
    // Despite its name this is the folder of the previous build's bundles.
    const fs::path changed = old / "content/real/AssetBundle/Android";
    int unchanged = 0;
    for (const std::string& bundle : BundlePaths()) {
        // Cuts off the server's part of the path, so content/real/AssetBundle/Android/x becomes x
        // and can be looked up in the old build.
        const std::string below =
            bundle.substr(std::string("content/real/AssetBundle/Android/").size());
        // A bundle found under the same path in both builds did not change. Asking for it again
        // would answer 500 and fail the test, which is how an unneeded download is noticed.
        if (fs::exists(changed / below)) {
            SetFault(bundle + "=status:500");
            ++unchanged;
        }
    }
    // Guards the setup: five bundles must be blocked and exactly one left free, or the test would
    // prove nothing.
    ASSERT_EQ(unchanged, kBundles - 1);
    // Stands in for a restart: what is held in memory is dropped and the files on the device stay.
    Zavel::Common::AssetBundle::implement::AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();

    BootToTheTitle();
    StartAndChooseTheStandardSet();
    ASSERT_TRUE(Pump([&] { return LoggedIn(); })) << framework_test::NewestDialogBody();
    // The version rose from 2 to 3, so the new list was taken over along with the bundle.
    EXPECT_EQ(AssetBundleDownloader::Instance().GetAssetBundleVersion(), 3);
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0);
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::AreaMap));
    // Every call after the download tells the server the content version the device holds.
    const auto calls = server.Log().Entries();
    ASSERT_FALSE(calls.empty());
    // The common part may be absent, so this is checked before the next line reads from it.
    ASSERT_TRUE(calls.back().common);
    EXPECT_EQ(localserver::IntegerAt(*calls.back().common, "assetVer"), 3) << calls.back().path;
}

// A returning player whose downloaded bundles were damaged on disk (a byte flipped, cut to
// half, emptied): the next start asks to download again, brings exactly those (every other
// bundle answers 500), and goes home.
TEST_F(TitleRoadTest, DamagedBundlesAreDownloadedAgainAtTheNextStart) {
    using Zavel::Common::AssetBundle::implement::AssetBundleListManager;
    using Zavel::Common::AssetBundle::implement::AssetBundlePathUtility;
    PlayerAt(IntroductionProgress::completed);
    // An earlier start downloaded the content.
    const std::string list = ListPath();
    // Takes the hash out of the list's file name, without the underscore before it and the three
    // characters after it. A name ending in "_ab12.xy" has 8 characters from the underscore on,
    // and 8 - 4 = 4 leaves ab12.
    const std::string listHash =
        list.substr(list.rfind('_') + 1, list.size() - list.rfind('_') - 4);
    auto& downloader = AssetBundleDownloader::Instance();
    bool listed = false;
    // The version and the hash are those of the fixture's own build, so the title later finds the
    // same list and has no new one as a reason to download.
    downloader.DownloadAssetBundleList(
        3, listHash, [&] { listed = true; }, [](std::int64_t) {});
    ASSERT_TRUE(Pump([&] { return listed; }));
    bool saved = false;
    downloader.DownloadStandardAssetBundle([](int) {}, [&] { saved = true; }, [](std::int64_t) {});
    ASSERT_TRUE(Pump([&] { return saved; }));
    ASSERT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), listHash);

    std::vector<std::pair<fs::path, engine::Bytes>> damaged;  // each file as it should be
    // The first three bundles of the map are damaged and the other three are made to answer 500,
    // so the download succeeds only if it asks for exactly the damaged ones.
    for (const auto& [key, bundle] :
         AssetBundleListManager::GetAssetBundleList().AssetBundleMap()) {
        const fs::path file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle);
        if (damaged.size() == 3) {
            SetFault("content/real/" + AssetBundlePathUtility::MakeAssetBundleCdnPath(bundle) +
                     "=status:500");
            continue;
        }
        // Kept unchanged beside the damaged copy, to compare the file with at the end.
        const engine::Bytes whole = *engine::ReadAllBytes(file);
        engine::Bytes bytes = whole;
        if (damaged.empty()) {
            // Flips a single bit in the middle. The length stays the same, so a check of the size
            // alone would not notice it.
            bytes[bytes.size() / 2] ^= 0x01;
        } else {
            // The count of files damaged so far chooses the damage: with one the file is cut to
            // half, with two it is emptied.
            bytes.resize(damaged.size() == 1 ? bytes.size() / 2 : 0);
        }
        ASSERT_FALSE(engine::WriteAllBytes(file, bytes));
        // Added last, because the branches above read the size as the number of files already
        // done.
        damaged.emplace_back(file, whole);
    }
    // Drops what the earlier download left in memory, so the next start has to judge the files on
    // disk.
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();

    BootToTheTitle();
    StartAndChooseTheStandardSet();
    ASSERT_TRUE(Pump([&] { return LoggedIn(); })) << framework_test::NewestDialogBody();
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0);
    for (const auto& [file, whole] : damaged) {
        // Compares every byte with the copy kept above; a file that cannot be read does not match
        // either.
        EXPECT_EQ(engine::ReadAllBytes(file), whole) << file;
    }
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::AreaMap));
}

TEST_F(TitleRoadTest, ADroppedListRetriesTheListOnly) {
    // Here the list itself is lost, once. Without it the title does not know what to download, so
    // the error comes before any confirmation.
    SetFault(ListPath() + "*1=drop");
    PlayerAt(IntroductionProgress::completed);
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_005"));
    EXPECT_FALSE(ConfirmOpen());
    // Cancel asks first; No goes back to the error dialog, still open.
    Tap(kLeft);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_006"));
    Tap(kLeft);
    EXPECT_EQ(framework_test::NewestDialogBody(), Message("G_title_dialog_005"));
    Tap(kRight);
    ASSERT_TRUE(Pump([] { return ConfirmOpen(); })) << "the list came on the retry";
    Tap(kStandardSet);
    ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
}

TEST_F(TitleRoadTest, AServerErrorOnABundleReloadsTheTitle) {
    // A server error is treated unlike a dropped connection: no retry is offered, and the OK of
    // another dialog loads the title again.
    SetFault(BundlePaths().front() + "=status:500");
    PlayerAt(IntroductionProgress::completed);
    BootToTheTitle();
    StartAndChooseTheStandardSet();
    ASSERT_TRUE(PumpUntilText("G_title_dialog_011"));
    Tap(kOk);
    // Checked right after the tap, because the old title is still the open scene until the load
    // begins. Without this the wait below could be met by the title that is going away.
    EXPECT_TRUE(SceneManager::Instance()->IsSceneLoading());
    ASSERT_TRUE(harness.StepUntil([] { return TitleOpen(); }, 600));
    EXPECT_EQ(Progress(), nullptr);
}

class TitleReviewTest : public TitleRoadTest {
protected:
    // Only the answer to title/info is patched, so whatever else carries the review flag got it
    // from the app.
    TitleReviewTest()
        : TitleRoadTest({{"title_info.json", R"("isApplicationReviewVersion": false)",
                          R"("isApplicationReviewVersion": true)"}}) {}
};

TEST_F(TitleReviewTest, TheReviewFlagAsksTheReviewServerOnceAndStays) {
    BootToTheTitle();
    const auto infos = server.Log().EntriesFor("title/info");
    // The patched server says "review version" both times, so a count of two also shows that the
    // second answer does not set off a third request.
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_FALSE(infos[0].review);
    EXPECT_TRUE(infos[1].review) << "asked again of the review server";
    EXPECT_TRUE(Zavel::Common::Data::GlobalDataManager::Instance().IsReviewVersion());
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilText("G_title_dialog_001"));
    EXPECT_EQ(Sent("title/info"), 2u);
    // The flag goes with the later requests too, not just with the repeated title/info.
    EXPECT_TRUE(server.Log().EntriesFor("user/login").at(0).review);
}

// The title's download drawn in software while its last bundle is still under way: the gauge
// lit for the bundles that came, its back where the last one is missing.
class TitleDownloadShotTest : public TitleRoadTest {
protected:
    // Turns a share of the object's width into a screen point at half its height. For a gauge from
    // x 100 to 300, 0.1 gives 120; a share below 0 lies outside it, so -0.05 gives 90.
    static engine::Vec2 ScreenPoint(engine::SceneObject& object, float across) {
        const auto corners = engine::RectTransform::Of(object).WorldCorners();
        const engine::Vec3 at = corners[0] + (corners[2] - corners[0]) * across;
        const engine::Vec3 middle = (corners[0] + corners[2]) * 0.5f;
        return object.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            {at.x, middle.y, middle.z});
    }

    // The order of these three members matters. The reference is taken while the pointer still
    // owns the backend, and then the render system takes it over. The object itself does not move,
    // so the reference stays good; declared the other way round, it would be made from an empty
    // pointer.
    std::unique_ptr<engine::SoftwareBackend> ownedBackend =
        std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *ownedBackend;
    engine::RenderSystem render{harness.GetRuntime(), std::move(ownedBackend)};
};

TEST_F(TitleDownloadShotTest, TheGaugeShowsTheBundlesThatCame) {
    // Holds the last bundle back, so there is time to draw the gauge at five of six.
    SetFault(BundlePaths().back() + "*1=delay:3");
    PlayerAt(IntroductionProgress::completed);
    BootToTheTitle();
    StartAndChooseTheStandardSet();
    ASSERT_TRUE(Pump([] {
        const DownloadDialog* progress = Progress();
        return progress && progress->DownloadedFileCount == kBundles - 1;
    }));
    // Lets the new count reach the picture before it is looked at.
    harness.StepFrames(2);
    DownloadDialog* progress = Progress();
    ASSERT_NE(progress, nullptr);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_title_download.png").string());
    engine::SceneObject& gauge = progress->gaugeImage->Owner();
    engine::SceneObject* back = gauge.Parent()->Find("GaugeBack");
    ASSERT_NE(back, nullptr);
    using Zavel::TestSupport::ExpectPixel;
    // Five of six fill the gauge to about 0.83 of its width. The points at 0.1 and 0.7 lie in the
    // lit part and the one at 0.97 in the part still missing.
    ExpectPixel(backend, ScreenPoint(gauge, 0.1f), progress->gaugeImage->GetColor());
    ExpectPixel(backend, ScreenPoint(gauge, 0.7f), progress->gaugeImage->GetColor());
    ExpectPixel(backend, ScreenPoint(gauge, 0.97f),
                back->GetComponent<engine::Image>()->GetColor());
    // The dialog's window, beside the gauge.
    ExpectPixel(backend, ScreenPoint(gauge, -0.05f),
                progress->Owner().GetComponent<engine::Image>()->GetColor());

    // Waits for the delayed bundle, so the test does not end in the middle of a download.
    ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
}

struct CutOff {
    // Put into the JSON as it stands, so the quotation marks belong to it. They would not be
    // allowed in a test's name, which is why the cases are named by their index.
    const char* type;
    const char* body;
};

class TitleCutOffTest : public TitleRoadTest, public ::testing::WithParamInterface<CutOff> {
protected:
    // The parameter is already set when the fixture is built, so it can choose the patch for the
    // login answer.
    TitleCutOffTest() : TitleRoadTest({{"login.json", "\"NONE\"", GetParam().type}}) {}
};

TEST_P(TitleCutOffTest, ACutOffPlayIsToldBeforeTheFlowGoesOn) {
    PlayerAt(IntroductionProgress::name_inputed);
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilText(GetParam().body));
    EXPECT_EQ(framework_test::NewestSystemDialog()->textTitle->GetViewText(),
              Message("G_title_pazzleCutOff_titleMsg"));
    // The scene's data is requested only once the notice is closed; a request at this point would
    // mean that the flow ran on behind it.
    EXPECT_EQ(Sent("introduction/data"), 0u) << "nothing before the OK";
    Tap(kOk);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction));
}

INSTANTIATE_TEST_SUITE_P(Types, TitleCutOffTest,
                         ::testing::Values(CutOff{"\"NOT_CONSUME\"",
                                                  "G_title_pazzleCutOff_textMsg1"},
                                           CutOff{"\"CONSUMED\"", "G_title_pazzleCutOff_textMsg2"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The real introduction after the title: each saved stage runs to its next scene.
class IntroductionRoadTest : public TitleRoadTest {
protected:
    // Adds the real introduction scene, which the tests of TitleRoadTest itself do not register.
    explicit IntroductionRoadTest(const std::vector<Patch>& patches = {}) : TitleRoadTest(patches) {
        Introduction::IntroductionScene::Register(harness.GetRuntime().Scenes());
    }
    // Taps on the middle of the screen finish and close each cut and the card-get popup.
    // Many frames of taps: on a loaded machine they outlast the usual ten seconds.
    bool TapThroughTheCutsToTheSetup() {
        return engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1, 0.0);
                // Looked for before the tap, so that no tap falls on the setup once it is up.
                if (engine::SceneObject::FindFirstActive<
                        Introduction::IntroductionPuzzleSetupPopup>()) {
                    return true;
                }
                Tap({320, 568});
                return false;
            },
            60.0);
    }
    std::vector<std::string> SavedProgress() {
        std::vector<std::string> saved;
        for (const auto& entry : server.Log().EntriesFor("introduction/save")) {
            if (entry.body) {
                const auto* value = entry.body->Find("saveProgress");
                // A save whose progress is missing or not a text is listed as "?", so it spoils a
                // comparison instead of going unnoticed. A save without a body is left out.
                saved.push_back(value && value->As<std::string>() ? *value->As<std::string>()
                                                                  : "?");
            }
        }
        return saved;
    }
};

TEST_F(IntroductionRoadTest, At80TheIntroductionDownloadsSaves90AndGoesHomeAfterTheMovie) {
    PlayerAt(IntroductionProgress::download_started);
    // Drops the requests made while the player was set up, so the saves and counts below come from
    // the title and the introduction alone.
    server.Log().Clear();
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction)) << "the title downloads nothing";
    EXPECT_EQ(Sent("introduction/data"), 1u);
    // The same confirmation dialog as the title's, opened by the introduction, so the same point
    // chooses the standard set.
    ASSERT_TRUE(Pump([] { return ConfirmOpen(); })) << "the introduction's own download";
    Tap(kStandardSet);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::AreaMap));
    EXPECT_TRUE(SavePrefs::HasKey(SaveKey::AssetBundleVersion));
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0)
        << "the standard set is in place";
    EXPECT_EQ(SavedProgress(), std::vector<std::string>{"download_finished"});
    EXPECT_EQ(Sent("areaMap/info"), 1u);
}

TEST_F(IntroductionRoadTest, At90ARestartPlaysOnlyTheMovieBeforeHome) {
    PlayerAt(IntroductionProgress::download_finished);
    server.Log().Clear();
    BootToTheTitle();
    // At 90 the title does the download, and the introduction then has none of its own.
    StartAndChooseTheStandardSet();
    ASSERT_TRUE(Pump([&] { return LoggedIn(); }));
    harness.StepFrames(30);
    // After its download the title waits, so this second tap is what starts the introduction.
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::AreaMap));
    // The stage was saved before the restart, so going home from here sends no save and starts no
    // tutorial play.
    EXPECT_TRUE(SavedProgress().empty()) << "nothing more to save";
    EXPECT_EQ(Sent("areaMap/info"), 1u);
    EXPECT_EQ(Sent("puzzle/introduction/startGame"), 0u);
}

TEST_F(IntroductionRoadTest, At20TheCutsAndTheStarterCardLeadToTheTutorialPlay) {
    PlayerAt(IntroductionProgress::name_inputed);
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction));
    ASSERT_TRUE(TapThroughTheCutsToTheSetup());
    using Introduction::IntroductionPuzzleSetupPopup;
    auto* setup = engine::SceneObject::FindFirstActive<IntroductionPuzzleSetupPopup>();
    EXPECT_EQ(setup->deckNameText->GetText(), "はじめてのデッキ");
    // Leaves the popup some time after it appears before its button is tapped at a fixed point.
    harness.StepFrames(120);
    Tap(kTutorialStart);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Game));
    EXPECT_EQ(Sent("puzzle/introduction/startGame"), 1u);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<IntroductionPuzzleSetupPopup>(), nullptr)
        << "the setup went with the scene";
}

// The tutorial play itself, on a short time and a small target: the road runs through the Game
// scene and back into the introduction.
class TutorialPlayRoadTest : public IntroductionRoadTest {
protected:
    // With a target of 1 a play without a touch still falls short at 0, while any score at all
    // clears it. Six seconds instead of sixty keep both plays short.
    TutorialPlayRoadTest()
        : IntroductionRoadTest(
              {{"introduction.json", R"("clearScore": 10000)", R"("clearScore": 1)"},
               {"introduction.json", R"("puzzleSecond": 60)", R"("puzzleSecond": 6)"}}) {
        Game::GameScene::Register(harness.GetRuntime().Scenes());
        // Both seeds are fixed, so the board is the same on every run and holds the chain that the
        // test looks for.
        engine::Random::SeedShared(51);
        Game::PlaySeed::Set(51);
    }
    // The seed outlives the test, so it is taken back for the plays that follow.
    ~TutorialPlayRoadTest() override { Game::PlaySeed::Set(std::nullopt); }

    // Null while the Game scene is not there or its manager is of another kind, so the caller has
    // to check it.
    Game::GameManagerSingle* Manager() {
        auto* object = harness.Find("GameScene");
        auto* scene = object ? object->GetComponent<Game::GameScene>() : nullptr;
        return scene ? dynamic_cast<Game::GameManagerSingle*>(scene->GetGameManager()) : nullptr;
    }
    // The clock's frames while the play runs, real time while a request is out.
    bool StepUntil(const std::function<bool()>& condition, int frames) {
        // The frames come first. Only if they run out without the condition being met does the
        // wait in real time begin, for an answer still on its way.
        return harness.StepUntil(condition, frames) || Pump(condition);
    }

    // The blocks of the play need physics, so this fixture brings it along. Both members refer to
    // the runtime in the base's harness, and as members of the derived class they are destroyed
    // before it.
    engine::Physics2D physics{harness.GetRuntime(), engine::MakeBox2DDriver()};
    engine::RenderSystem render{harness.GetRuntime(), std::make_unique<engine::SoftwareBackend>()};
};

TEST_F(TutorialPlayRoadTest,
       ATutorialShortOfItsTargetStartsOverThenItsClearSavesAndShowsTheResult) {
    using EState = Game::GameManagerSingle::EState;
    PlayerAt(IntroductionProgress::name_inputed);
    server.Log().Clear();
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction));
    ASSERT_TRUE(TapThroughTheCutsToTheSetup());
    harness.StepFrames(120);
    Tap(kTutorialStart);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Game));
    Game::GameManagerSingle* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->GetGameParam()->GameMode(), Game::GameParam::EMode::Introduction);
    // Read at the start of the first play, to compare with the time left when the play begins
    // again.
    const float limit = manager->GetLimitTime();

    // Untouched, the play runs out short of its target: the dialog says so, and its OK starts
    // the play over with its whole time, free of charge.
    ASSERT_TRUE(StepUntil(
        [&] {
            return framework_test::NewestDialogBody() == Message("G_tutorial_puzzle_retry_0001");
        },
        60 * 30));
    // No continue was requested from the server and nothing was saved, so the failed play left no
    // trace there.
    EXPECT_EQ(Sent("puzzle/continueGame"), 0u);
    EXPECT_TRUE(SavedProgress().empty());
    harness.StepFrames(30);
    Tap({320, 408});
    ASSERT_TRUE(StepUntil([&] { return manager->State() == EState::Move; }, 60 * 20));
    EXPECT_FLOAT_EQ(manager->GetRemainingTime(), limit);
    EXPECT_TRUE(manager->IsContinue());
    ASSERT_TRUE(harness.StepUntil([&] { return manager->WaitBlockMove(); }, 60 * 5));

    // A chain meets the target, so this time-up ends the play.
    Game::TouchPlayer player(harness, *manager->BlockManager());
    // A drag may fail to score, so up to five chains are tried and the loop ends at the first
    // points.
    for (int attempt = 0; attempt < 5 && manager->ScoreManager()->NormalScore() == 0; ++attempt) {
        const auto chain = player.FindChain();
        ASSERT_GE(chain.size(), 3u) << "the seeded board holds a chain of one colour";
        player.Drag(chain);
        // The result is not checked here: without points the loop tries another chain, and the
        // assertion after it decides.
        harness.StepUntil([&] { return manager->ScoreManager()->NormalScore() > 0; }, 120);
    }
    ASSERT_GT(manager->ScoreManager()->NormalScore(), 0);
    ASSERT_TRUE(StepUntil([&] { return manager->State() == EState::FinishRequest; }, 60 * 20));
    // Read now, because the manager belongs to the Game scene and must not be used after the
    // change of scene.
    const std::int64_t score = manager->ScoreManager()->RealNormalScore();

    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction));
    EXPECT_EQ(SavedProgress(), std::vector<std::string>{"puzzle_cleared"});
    const auto saves = server.Log().EntriesFor("introduction/save");
    ASSERT_TRUE(saves.back().body.has_value());
    // The score sent to the server is the one the play had at its end, and the single save in the
    // list above shows that the short first play was not reported.
    EXPECT_EQ(localserver::IntegerAt(*saves.back().body, "puzzleResultScore"), score);
    EXPECT_TRUE(Pump([] {
        return engine::SceneObject::FindFirstActive<
                   Introduction::IntroductionPuzzleResultPopup>() != nullptr;
    })) << "the introduction goes on at the tutorial's result";
}

TEST_F(IntroductionRoadTest, At50TheResultsOkSaves80AndTheDownloadFollowsInTheSameScene) {
    PlayerAt(IntroductionProgress::puzzle_cleared);
    server.Log().Clear();
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction));
    harness.StepFrames(120);  // the score's count
    Tap(kTutorialResultOk);
    // The cut after the puzzle: a tap ends it, the next closes it.
    ASSERT_TRUE(Pump([&] {
        // Asked before each tap, so that no tap in the middle of the screen reaches the
        // confirmation.
        if (ConfirmOpen()) {
            return true;
        }
        Tap({320, 568});
        return false;
    }));
    EXPECT_EQ(SavedProgress(), std::vector<std::string>{"download_started"});
    // The download belongs to the same scene, so there is no way back through the title between
    // the result and the confirmation.
    EXPECT_TRUE(SceneOpen(SceneBuildIndex::Introduction));
}

TEST_F(IntroductionRoadTest, At50RetryAsksFirstThenPlaysTheTutorialAgain) {
    PlayerAt(IntroductionProgress::puzzle_cleared);
    server.Log().Clear();
    BootToTheTitle();
    Tap(kTitleTap);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Introduction));
    harness.StepFrames(120);  // the score's count
    Tap(kTutorialResultRetry);
    ASSERT_TRUE(PumpUntilText("G_tutorial_puzzle_result_retry"));
    // The request count below shows that declining starts no play, and the result's button can be
    // tapped again.
    Tap(kLeft);  // no: the result stays
    EXPECT_EQ(DialogCount(), 0u);
    EXPECT_EQ(Sent("puzzle/introduction/startGame"), 0u);
    Tap(kTutorialResultRetry);
    ASSERT_TRUE(PumpUntilText("G_tutorial_puzzle_result_retry"));
    Tap(kRight);
    ASSERT_TRUE(PumpUntilScene(SceneBuildIndex::Game));
    EXPECT_EQ(Sent("puzzle/introduction/startGame"), 1u);
    EXPECT_TRUE(SavedProgress().empty()) << "a retry saves nothing";
}

// Loads the introduction directly with null in place of the pack, which the title would otherwise
// hand over.
TEST_F(IntroductionRoadTest, WithoutTheIntroductionsPackTheSceneGoesBackToTheTitle) {
    PlayerAt(IntroductionProgress::name_inputed);
    BootToTheTitle();
    const std::size_t infos = Sent("title/info");
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Introduction, nullptr);
    // The title is already the open scene when the wait starts, so the condition would hold at
    // once. The flag makes it count only after the introduction has been the active scene.
    bool entered = false;
    ASSERT_TRUE(Pump([&] {
        harness.StepFrames(1);
        entered =
            entered || SceneManager::Instance()->ActiveScene() == SceneBuildIndex::Introduction;
        return entered && SceneOpen(SceneBuildIndex::Title);
    }));
    EXPECT_TRUE(Pump([&] {
        harness.StepFrames(1);
        // A higher count than before shows that the title really ran its start again and was not
        // just put back on screen.
        return Sent("title/info") > infos;
    })) << "the title starts over";
    EXPECT_EQ(Sent("puzzle/introduction/startGame"), 0u);
}

}  // namespace
}  // namespace Zavel::Scenes::Title
