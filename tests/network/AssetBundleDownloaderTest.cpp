#include "Common/AssetBundle/AssetBundleDownloader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Common/AssetBundle/AssetBundleDownloadThread.h"
#include "Common/AssetBundle/AssetBundleFileSaveThread.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/implement/AssetBundleCryptor.h"
#include "Common/AssetBundle/implement/AssetBundleListManager.h"
#include "Common/AssetBundle/implement/AssetBundlePathUtility.h"
#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/CdnDownloader.h"
#include "Common/Network/Http/HttpManagerImplement/HttpClientHost.h"
#include "Common/Network/Http/HttpSettings.h"
#include "Common/Resource/AssetBundle/AssetBundleItemFileNameManager.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "engine/assets/byte_assets.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_loader.h"
#include "engine/core/scene_object.h"
#include "engine/crypto/gzip.h"
#include "engine/storage/app_paths.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "tests/engine/sound/sound_fixtures.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/loopback_http_server.h"
#include "tests/support/loopback_tls.h"
#include "tests/support/wait_until.h"
#include "tools/contentbuild/content_build.h"

namespace Zavel::Common::AssetBundle {
namespace {

namespace fs = std::filesystem;
using implement::AssetBundleList;
using implement::AssetBundleListManager;
using implement::AssetBundlePathUtility;

fs::path FreshFolder(const std::string& name) {
    const fs::path folder = fs::path(::testing::TempDir()) / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// A downloadable tree of `count` small data assets, "standard" unless named below Ids/Voice.
void WriteAssets(const fs::path& root, int count, const std::string& salt = "") {
    for (int i = 0; i < count; ++i) {
        const fs::path file = root / "Scenes/Test/Data" / ("Asset" + std::to_string(i) + ".bytes");
        fs::create_directories(file.parent_path());
        engine::WriteAllText(file, std::string(3000 + i * 100, static_cast<char>('a' + i)) + salt);
    }
}

class AssetBundleDownloaderTest : public ::testing::Test {
protected:
    AssetBundleDownloaderTest() {
        engine::Log::SetEcho(false);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name = std::string("ab_") + info->name();
        data = FreshFolder(name + "_data");
        assets = FreshFolder(name + "_assets");
        content = FreshFolder(name + "_content");
        engine::AppPaths::SetDataDirectory(data);
        engine::StoredSettings::SetSharedPath(data / "prefs");
        Network::Http::IHttpPipelineHost::SetCurrent(host);
        Error::ServerLog::Reset();
        Error::ServerLog::SetSender(
            [this](const Error::ServerLog::Request& report) { reports.push_back(report.message); });
        AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
    }
    ~AssetBundleDownloaderTest() override {
        AssetBundleLoader::UnloadCache();
        Error::ServerLog::SetSender(nullptr);
        Network::Http::IHttpPipelineHost::SetCurrent(nullptr);
        AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
        server.reset();
        // The folders go with the test; a failure to remove one only leaves it behind.
        std::error_code ignored;
        for (const fs::path& folder : {data, assets, content}) {
            fs::remove_all(folder, ignored);
        }
    }

    // Builds the content server's folders from the tree (and the generated one, when given)
    // and starts a server on them.
    contentbuild::BuildResult Serve(int version, const fs::path& generated = {}) {
        contentbuild::BuildOptions options;
        options.assetRoot = assets;
        if (!generated.empty()) {
            options.extraRoots.push_back(generated);
        }
        options.outputFolder = content;
        options.listVersion = version;
        const contentbuild::BuildResult built = contentbuild::BuildContent(options);
        server.reset();
        localserver::ServerOptions serverOptions = TestSupport::ServerOnTestKeys();
        serverOptions.contentFolder = content;
        server = std::make_unique<localserver::Server>(std::move(serverOptions));
        Network::Http::HttpSettings::SetCurrent(
            Network::Http::HttpSettings::Load(server->WriteClientSettings()));
        return built;
    }

    bool Pump(const std::function<bool()>& condition) {
        return engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1, 0.0);
                mostInFlight = std::max(
                    mostInFlight, Network::Http::HttpManagerImplement::HttpClientHost::Instance()
                                      ->ContentClient()
                                      .PendingCount());
                return condition();
            },
            20.0);
    }

    bool FetchList(const contentbuild::BuildResult& built, int version) {
        bool done = false;
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            version, built.listHash, [&] { done = true; }, [&](std::int64_t) { done = true; });
        return Pump([&] { return done; });
    }

    struct Outcome {
        std::vector<int> counts;
        bool complete = false;
        std::int64_t error = 0;
    };

    Outcome DownloadStandard() {
        Outcome outcome;
        AssetBundleDownloader::Instance().DownloadStandardAssetBundle(
            [&](int count) { outcome.counts.push_back(count); }, [&] { outcome.complete = true; },
            [&](std::int64_t code) { outcome.error = code; });
        EXPECT_TRUE(Pump([&] { return outcome.complete || outcome.error != 0; }));
        return outcome;
    }

    // A device that has downloaded a tree of `count` assets.
    contentbuild::BuildResult Downloaded(int count) {
        WriteAssets(assets, count);
        const auto built = Serve(1);
        EXPECT_TRUE(FetchList(built, 1));
        EXPECT_TRUE(DownloadStandard().complete);
        return built;
    }

    // The bundle's file as a download saves it: the served bytes, deciphered and unpacked.
    engine::Bytes PlainBundle(const AssetBundleList::AssetBundleData& bundle) const {
        const auto served = engine::ReadAllBytes(
            content / "real" / AssetBundlePathUtility::MakeAssetBundleCdnPath(bundle));
        EXPECT_TRUE(served) << bundle.Path;
        return served ? implement::AssetBundleCryptor::DecryptAndDecompression(*served)
                      : engine::Bytes{};
    }

    // Downloads still waiting in the downloading folder, which a finished or ended run empties.
    static std::vector<fs::path> Downloading() {
        std::vector<fs::path> out;
        std::error_code missing;
        for (fs::directory_iterator it(AssetBundlePathUtility::DownloadingFolderPath(), missing);
             !missing && it != fs::directory_iterator(); ++it) {
            out.push_back(it->path());
        }
        return out;
    }

    std::vector<AssetBundleList::AssetBundleData> Listed() const {
        std::vector<AssetBundleList::AssetBundleData> out;
        for (const auto& [key, entry] :
             AssetBundleListManager::NewAssetBundleList()->AssetBundleMap()) {
            out.push_back(entry);
        }
        return out;
    }

    std::shared_ptr<TestSupport::FakePipelineHost> host =
        std::make_shared<TestSupport::FakePipelineHost>();
    engine::testing::Harness harness;
    fs::path data;
    fs::path assets;
    fs::path content;
    std::unique_ptr<localserver::Server> server;
    std::vector<std::string> reports;
    std::size_t mostInFlight = 0;
};

TEST_F(AssetBundleDownloaderTest, TenBundlesWithThreeOnDisk) {
    WriteAssets(assets, 10);
    const auto built = Serve(3);
    // Every bundle answers late, so the downloads overlap however fast the machine is.
    const fs::path android = content / "real/AssetBundle/Android";
    for (const auto& entry : fs::recursive_directory_iterator(android)) {
        if (entry.is_regular_file() &&
            !entry.path().filename().string().starts_with("AssetBundleList_")) {
            ASSERT_TRUE(server->Faults().SetFromText(
                "content/" + fs::relative(entry.path(), content).generic_string() + "=delay:0.3"));
        }
    }
    ASSERT_TRUE(FetchList(built, 3));
    auto& downloader = AssetBundleDownloader::Instance();
    ASSERT_EQ(downloader.GetStandardDownloadFileCount(), 10);
    const std::int64_t allSize = downloader.CalculateStandardDownloadSize();

    // Three bundles are there already, as after an interrupted earlier run; a fourth is
    // there cut short, and counts as missing.
    const auto listed = Listed();
    std::int64_t presentSize = 0;
    for (int i = 0; i < 4; ++i) {
        const fs::path file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(listed[i]);
        fs::create_directories(file.parent_path());
        engine::Bytes bytes = PlainBundle(listed[i]);
        if (i == 3) {
            bytes.resize(bytes.size() / 2);
        } else {
            presentSize += listed[i].DownloadSize;
        }
        ASSERT_FALSE(engine::WriteAllBytes(file, bytes));
    }
    EXPECT_EQ(downloader.GetStandardDownloadFileCount(), 10);
    EXPECT_EQ(downloader.CalculateStandardDownloadSize(), allSize - presentSize);

    const Outcome outcome = DownloadStandard();
    EXPECT_TRUE(outcome.complete);
    EXPECT_EQ(outcome.counts, (std::vector<int>{4, 5, 6, 7, 8, 9, 10}));
    // The cap holds, and more than one runs at a time.
    EXPECT_LE(mostInFlight, 6u);
    EXPECT_GT(mostInFlight, 1u);

    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(), 10u);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListVersion(), 3);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), built.listHash);
    EXPECT_EQ(downloader.GetStandardDownloadFileCount(), 0);
    EXPECT_EQ(downloader.GetAssetBundleVersion(), 3);
    // Every saved bundle is the plain bundle file, under its final name only.
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(
            engine::ReadAllBytes(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(listed[i])),
            PlainBundle(listed[i]));
    }
    for (const auto& entry : fs::recursive_directory_iterator(data / "AssetBundle")) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }

    // A later run reads what this one saved and asks for nothing.
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();
    bool again = false;
    downloader.DownloadAssetBundleList(
        3, built.listHash, [&] { again = true; }, [](std::int64_t) {});
    ASSERT_TRUE(Pump([&] { return again; }));
    EXPECT_EQ(downloader.GetStandardDownloadFileCount(), 0);
    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(), 10u);
}

TEST_F(AssetBundleDownloaderTest, DroppedBundlesLeaveTheLocalListSoItsVersionAdvances) {
    Downloaded(4);
    const auto before = Listed();

    // Version 2 drops Asset3 and changes Asset0.
    fs::remove(assets / "Scenes/Test/Data/Asset3.bytes");
    engine::WriteAllText(assets / "Scenes/Test/Data/Asset0.bytes", "changed");
    const auto second = Serve(2);
    ASSERT_TRUE(FetchList(second, 2));
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 1);
    ASSERT_TRUE(DownloadStandard().complete);

    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(), 3u);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListVersion(), 2);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), second.listHash);
    for (const auto& old : before) {
        const bool kept =
            AssetBundleListManager::NewAssetBundleList()->AssetBundleMap().Find(old.Path) !=
                nullptr &&
            AssetBundleListManager::NewAssetBundleList()->AssetBundleMap().Find(old.Path)->Hash ==
                old.Hash;
        EXPECT_EQ(fs::exists(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(old)), kept);
    }
}

// Bundles damaged on disk after a finished download: the next run drops them from the local
// list, reports each, and brings exactly those again (any other request would fail).
TEST_F(AssetBundleDownloaderTest, DamagedBundlesAreFetchedAgainByTheNextRun) {
    const auto built = Downloaded(5);
    const auto listed = Listed();
    ASSERT_EQ(listed.size(), 5u);

    const struct {
        const char* name;
        void (*damage)(engine::Bytes&);
    } damages[] = {
        {"a byte flipped", [](engine::Bytes& bytes) { bytes[bytes.size() / 2] ^= 0x01; }},
        {"cut to half", [](engine::Bytes& bytes) { bytes.resize(bytes.size() / 2); }},
        {"emptied", [](engine::Bytes& bytes) { bytes.clear(); }},
    };
    std::vector<std::string> damaged;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::string served = AssetBundlePathUtility::MakeAssetBundleCdnPath(listed[i]);
        if (i >= std::size(damages)) {
            ASSERT_TRUE(server->Faults().SetFromText("content/real/" + served + "=status:500"));
            continue;
        }
        SCOPED_TRACE(damages[i].name);
        const fs::path file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(listed[i]);
        auto bytes = engine::ReadAllBytes(file);
        ASSERT_TRUE(bytes);
        damages[i].damage(*bytes);
        ASSERT_FALSE(engine::WriteAllBytes(file, *bytes));
        damaged.push_back(served);
    }

    // The next run, with the same list.
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();
    reports.clear();
    ASSERT_TRUE(FetchList(built, 1));
    std::sort(reports.begin(), reports.end());
    std::sort(damaged.begin(), damaged.end());
    EXPECT_EQ(reports, damaged);
    ASSERT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 3);
    const Outcome outcome = DownloadStandard();
    EXPECT_TRUE(outcome.complete) << "error " << outcome.error;
    EXPECT_EQ(outcome.counts, (std::vector<int>{1, 2, 3}));
    for (const auto& bundle : listed) {
        EXPECT_EQ(
            engine::ReadAllBytes(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle)),
            PlainBundle(bundle))
            << bundle.Path;
    }
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), built.listHash);
    const auto asset = AssetBundleLoader::Load<engine::TextAsset>("Scenes/Test/Data/Asset1");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Text(), std::string(3100, 'b'));
}

// A returning device with bundles damaged on disk meets a new version that drops two and changes
// one: the damaged ones leave the local list when the list comes, the outdated ones when the run
// ends, and the list saved (off the main thread) is the new one, read back so by the next run.
TEST_F(AssetBundleDownloaderTest, DamagedAndOutdatedBundlesLeaveTheListInOneRun) {
    Downloaded(8);
    const auto first = Listed();
    fs::remove(assets / "Scenes/Test/Data/Asset6.bytes");
    fs::remove(assets / "Scenes/Test/Data/Asset7.bytes");
    engine::WriteAllText(assets / "Scenes/Test/Data/Asset0.bytes", "changed");
    const auto second = Serve(2);
    // The new list seen once, to tell which saved bundles it keeps as they are.
    ASSERT_TRUE(FetchList(second, 2));
    std::vector<AssetBundleList::AssetBundleData> outdated;
    std::vector<AssetBundleList::AssetBundleData> damaged;
    for (const auto& bundle : first) {
        const auto* fresh =
            AssetBundleListManager::NewAssetBundleList()->AssetBundleMap().Find(bundle.Path);
        if (fresh == nullptr || fresh->Hash != bundle.Hash) {
            outdated.push_back(bundle);
        } else if (damaged.size() < 3) {
            damaged.push_back(bundle);
        }
    }
    ASSERT_EQ(outdated.size(), 3u);
    ASSERT_EQ(damaged.size(), 3u);
    std::vector<std::string> damagedServed;
    for (const auto& bundle : damaged) {
        const fs::path file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle);
        auto bytes = engine::ReadAllBytes(file);
        ASSERT_TRUE(bytes);
        bytes->resize(bytes->size() - 1);
        ASSERT_FALSE(engine::WriteAllBytes(file, *bytes));
        damagedServed.push_back(AssetBundlePathUtility::MakeAssetBundleCdnPath(bundle));
    }

    // The next run.
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();
    reports.clear();
    ASSERT_TRUE(FetchList(second, 2));
    std::sort(reports.begin(), reports.end());
    std::sort(damagedServed.begin(), damagedServed.end());
    EXPECT_EQ(reports, damagedServed);
    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(), 5u);
    for (const auto& bundle : damaged) {
        EXPECT_FALSE(
            AssetBundleListManager::GetAssetBundleList().AssetBundleMap().Contains(bundle.Path));
    }
    // The three damaged again, and the changed one.
    ASSERT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 4);
    const Outcome outcome = DownloadStandard();
    ASSERT_TRUE(outcome.complete) << "error " << outcome.error;
    EXPECT_EQ(outcome.counts, (std::vector<int>{1, 2, 3, 4}));

    const auto fresh = Listed();
    ASSERT_EQ(fresh.size(), 6u);
    EXPECT_TRUE(AssetBundleListManager::GetAssetBundleList().IsEqual(
        *AssetBundleListManager::NewAssetBundleList()));
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListVersion(), 2);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), second.listHash);
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0);
    for (const auto& bundle : fresh) {
        EXPECT_EQ(
            engine::ReadAllBytes(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle)),
            PlainBundle(bundle))
            << bundle.Path;
    }
    // Saved files are named by their hash: the changed bundle's old one goes too.
    for (const auto& bundle : outdated) {
        EXPECT_FALSE(fs::exists(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle)))
            << bundle.Path;
    }
    for (const auto& entry : fs::recursive_directory_iterator(data / "AssetBundle")) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }

    // A restart reads the saved list as the new one and asks for nothing.
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();
    reports.clear();
    const auto& saved = AssetBundleListManager::GetAssetBundleList().AssetBundleMap();
    ASSERT_EQ(saved.size(), fresh.size());
    for (const auto& bundle : fresh) {
        ASSERT_TRUE(saved.Contains(bundle.Path)) << bundle.Path;
        EXPECT_EQ(saved.Find(bundle.Path)->Hash, bundle.Hash);
    }
    bool again = false;
    AssetBundleDownloader::Instance().DownloadAssetBundleList(
        2, second.listHash, [&] { again = true; }, [](std::int64_t) {});
    ASSERT_TRUE(Pump([&] { return again; }));
    EXPECT_EQ(reports, std::vector<std::string>{});
}

// The first fetch of a run reads the saved bundles on a worker while the frames go on, and a
// fetch meanwhile waits for the same check. A scene change during it ends the check: no
// callback, no worker and nothing dropped; the next fetch checks anew.
TEST_F(AssetBundleDownloaderTest, TheSavedBundlesAreCheckedBesideTheFramesOnceARun) {
    const auto built = Downloaded(3);
    const auto listed = Listed();
    const fs::path damagedFile = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(listed[0]);
    auto bytes = engine::ReadAllBytes(damagedFile);
    ASSERT_TRUE(bytes);
    (*bytes)[bytes->size() / 2] ^= 0x01;
    ASSERT_FALSE(engine::WriteAllBytes(damagedFile, *bytes));
    const std::vector<std::string> damaged{
        AssetBundlePathUtility::MakeAssetBundleCdnPath(listed[0])};
    const auto checks = [] {
        const auto roots = engine::SceneObject::LoadedRoots();
        return std::count_if(roots.begin(), roots.end(), [](const engine::SceneObject* root) {
            return root->Name() == "LocalBundleCheck";
        });
    };
    auto& scenes = engine::Runtime::Current().Scenes();
    scenes.Register(1, "Elsewhere", [] {});

    // The next run; its scene ends while the files are read.
    AssetBundleListManager::Reload();
    AssetBundleDownloader::Instance().Reset();
    reports.clear();
    int answers = 0;
    for (int fetch = 0; fetch < 2; ++fetch) {
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            1, built.listHash, [&] { ++answers; }, [&](std::int64_t) { ++answers; });
    }
    EXPECT_EQ(answers, 0) << "answered inside the call";
    EXPECT_EQ(checks(), 1);
    scenes.LoadAsync(1);
    ASSERT_TRUE(Pump([&] { return checks() == 0; }));
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        harness.StepFrames(1, 0.0);
    }
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(reports, std::vector<std::string>{});
    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(), 3u);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), built.listHash);

    // The next scene's two fetches: one check, each answered once, the damaged bundle asked for.
    std::vector<std::int64_t> outcomes;
    for (int fetch = 0; fetch < 2; ++fetch) {
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            1, built.listHash, [&] { outcomes.push_back(0); },
            [&](std::int64_t code) { outcomes.push_back(code); });
    }
    EXPECT_EQ(checks(), 1);
    ASSERT_TRUE(Pump([&] { return outcomes.size() == 2 && checks() == 0; }));
    EXPECT_EQ(outcomes, (std::vector<std::int64_t>{0, 0}));
    EXPECT_EQ(reports, damaged);
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 1);
    const Outcome outcome = DownloadStandard();
    ASSERT_TRUE(outcome.complete) << "error " << outcome.error;
    EXPECT_EQ(engine::ReadAllBytes(damagedFile), PlainBundle(listed[0]));
    EXPECT_EQ(answers, 0);
}

// A run's first look at the local list reads its file on the check's worker: neither the version
// that every request sends nor the fetch's call reads it. What the main thread changed in the
// list meanwhile stands over what the worker read.
TEST_F(AssetBundleDownloaderTest, TheLocalListFileIsReadBesideTheFramesAndChangesMeanwhileStand) {
    const auto built = Downloaded(3);
    AssetBundleList::AssetBundleData extra = Listed()[0];
    extra.Path = "0000ABCD";

    for (const bool changedMeanwhile : {false, true}) {
        SCOPED_TRACE(changedMeanwhile ? "changed meanwhile" : "untouched");
        AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
        EXPECT_EQ(AssetBundleDownloader::Instance().GetAssetBundleVersion(), 1);
        bool answered = false;
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            1, built.listHash, [&] { answered = true; }, [&](std::int64_t) { answered = true; });
        EXPECT_FALSE(AssetBundleListManager::IsLocalListLoaded());
        if (changedMeanwhile) {
            AssetBundleListManager::UpdateLocalAssetBundle(extra);
        }
        ASSERT_TRUE(Pump([&] { return answered; }));
        ASSERT_TRUE(AssetBundleListManager::IsLocalListLoaded());
        const auto& held = AssetBundleListManager::GetAssetBundleList().AssetBundleMap();
        EXPECT_EQ(held.size(), changedMeanwhile ? 4u : 3u);
        EXPECT_EQ(held.Find(extra.Path) != nullptr, changedMeanwhile);
        EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), built.listHash);
    }
}

// The run's bundles are saved but its list cannot be: the run fails with a report, the record
// keeps the old version (so no later run trusts a list the file does not hold), and a retry once
// the file can be written saves it and moves the version on.
TEST_F(AssetBundleDownloaderTest, ALocalListThatCannotBeSavedFailsTheRunAndLosesNothing) {
    const auto first = Downloaded(3);
    WriteAssets(assets, 4, "v2");
    const auto second = Serve(2);
    ASSERT_TRUE(FetchList(second, 2));
    ASSERT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 4);
    // A folder in the list file's place: the write cannot replace it.
    const fs::path listFile = AssetBundlePathUtility::LocalAssetBundleListPath();
    fs::remove(listFile);
    fs::create_directories(listFile / "blocked");
    reports.clear();
    const Outcome failed = DownloadStandard();
    EXPECT_FALSE(failed.complete);
    EXPECT_EQ(failed.error, -1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("local asset bundle list not saved: ", 0), 0u) << reports[0];
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListVersion(), 1);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), first.listHash);
    // What came is saved and listed in memory all the same.
    for (const auto& bundle : Listed()) {
        EXPECT_EQ(
            engine::ReadAllBytes(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle)),
            PlainBundle(bundle))
            << bundle.Path;
    }
    EXPECT_TRUE(AssetBundleListManager::GetAssetBundleList().IsEqual(
        *AssetBundleListManager::NewAssetBundleList()));

    fs::remove_all(listFile);
    const Outcome retried = DownloadStandard();
    ASSERT_TRUE(retried.complete) << "error " << retried.error;
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListVersion(), 2);
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), second.listHash);
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0);
    AssetBundleListManager::Reload();
    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(), 4u);
    EXPECT_EQ(AssetBundleListManager::TakeLocalListFault(), std::nullopt);
}

TEST_F(AssetBundleDownloaderTest, DeleteAllEmptiesTheCacheAndTheCounts) {
    WriteAssets(assets, 2);
    const auto built = Serve(1);
    ASSERT_TRUE(FetchList(built, 1));
    ASSERT_TRUE(DownloadStandard().complete);
    ASSERT_TRUE(fs::exists(AssetBundlePathUtility::LocalAssetBundleListPath()));

    bool finished = false;
    AssetBundleDownloader::Instance().DeleteAllDownloadedFile([&] { finished = true; });
    ASSERT_TRUE(Pump([&] { return finished; }));
    harness.StepFrames(1, 0.0);
    const auto roots = engine::SceneObject::LoadedRoots();
    EXPECT_TRUE(std::none_of(roots.begin(), roots.end(), [](const engine::SceneObject* root) {
        return root->Name() == "AssetBundleDeleter";
    }));
    EXPECT_FALSE(fs::exists(data / "AssetBundle"));
    EXPECT_EQ(AssetBundleDownloader::Instance().GetAllDownloadFileCount(), 0);
    EXPECT_TRUE(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().empty());
    EXPECT_FALSE(AssetBundleListManager::NewAssetBundleList().has_value());
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), "");
}

// A local list file damaged after a finished download: the next run reports it to the server's
// error log, fetches the list instead of skipping it (the record named it whole on disk) and
// counts the bundles still whole on disk as done, so no bundle is asked for again (each would
// answer 500) and the list is written whole again.
TEST_F(AssetBundleDownloaderTest, AnUnreadableLocalListIsReportedAndRebuiltFromTheBundlesOnDisk) {
    const auto built = Downloaded(3);
    const auto listed = Listed();
    for (const auto& bundle : listed) {
        ASSERT_TRUE(server->Faults().SetFromText(
            "content/real/" + AssetBundlePathUtility::MakeAssetBundleCdnPath(bundle) +
            "=status:500"));
    }
    const fs::path listFile = AssetBundlePathUtility::LocalAssetBundleListPath();
    const std::optional<std::string> whole = engine::ReadAllText(listFile);
    ASSERT_TRUE(whole);
    const struct {
        const char* name;
        std::string text;
    } damages[] = {
        {"cut short", whole->substr(0, whole->size() / 2)},
        {"not JSON", "\x01\x02 not a list"},
        {"not an object", "[1, 2, 3]"},
        {"empty", ""},
    };
    for (const auto& [name, text] : damages) {
        SCOPED_TRACE(name);
        engine::WriteAllText(listFile, text);
        AssetBundleListManager::Reload();
        AssetBundleDownloader::Instance().Reset();
        Error::ServerLog::Reset();
        reports.clear();
        ASSERT_TRUE(FetchList(built, 1));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].rfind("local asset bundle list unreadable", 0), 0u) << reports[0];
        ASSERT_TRUE(AssetBundleListManager::NewAssetBundleList().has_value()) << "fetched again";

        const Outcome outcome = DownloadStandard();
        EXPECT_TRUE(outcome.complete) << "error " << outcome.error;
        for (const auto& bundle : listed) {
            EXPECT_EQ(engine::ReadAllBytes(
                          AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle)),
                      PlainBundle(bundle))
                << bundle.Path;
        }
        EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), built.listHash);
        AssetBundleListManager::Reload();
        EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(),
                  listed.size())
            << "the list file reads whole again";
        const auto asset = AssetBundleLoader::Load<engine::TextAsset>("Scenes/Test/Data/Asset2");
        ASSERT_TRUE(asset);
        EXPECT_EQ(asset->Text(), std::string(3200, 'c'));
        AssetBundleLoader::UnloadCache();
    }
}

// A fetched list that cannot be read fails as a broken transfer would, is reported, and leaves
// the list fetched before it in place.
TEST_F(AssetBundleDownloaderTest, AnUnreadableFetchedListIsReportedAndChangesNothing) {
    WriteAssets(assets, 1);
    const auto first = Serve(1);
    ASSERT_TRUE(FetchList(first, 1));
    ASSERT_EQ(AssetBundleListManager::NewAssetBundleListHash(), first.listHash);

    WriteAssets(assets, 1, "changed");
    const auto second = Serve(2);
    ASSERT_NE(second.listHash, first.listHash);
    const fs::path listFile =
        content / "real/AssetBundle/Android" / ("AssetBundleList_" + second.listHash + ".gz");
    const std::optional<engine::Bytes> packed = engine::ReadAllBytes(listFile);
    ASSERT_TRUE(packed);
    const struct {
        const char* name;
        engine::Bytes bytes;
    } damages[] = {
        {"not gzip", engine::BytesFromString("not gzip")},
        {"cut short", engine::Bytes(packed->begin(), packed->begin() + packed->size() / 2)},
        {"not JSON inside", engine::Gzip(engine::BytesFromString("{\"assetBundleMap\": ["))},
    };
    for (const auto& [name, bytes] : damages) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(engine::WriteAllBytes(listFile, bytes));
        Error::ServerLog::Reset();
        reports.clear();
        std::int64_t code = 0;
        AssetBundleDownloader::Instance().DownloadAssetBundleList(
            2, second.listHash, [] { ADD_FAILURE() << "no success"; },
            [&](std::int64_t error) { code = error; });
        ASSERT_TRUE(Pump([&] { return code != 0; }));
        EXPECT_EQ(code, -1);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].rfind("asset bundle list " + second.listHash + " unreadable: ", 0), 0u)
            << reports[0];
        EXPECT_EQ(AssetBundleListManager::NewAssetBundleListHash(), first.listHash);
        EXPECT_EQ(AssetBundleListManager::NewAssetBundleListVersion(), 1);
        ASSERT_TRUE(AssetBundleListManager::NewAssetBundleList().has_value());
        EXPECT_EQ(AssetBundleListManager::NewAssetBundleList()->AssetBundleMap().size(), 1u);
        EXPECT_EQ(Downloading(), std::vector<fs::path>{}) << "the fetched copy goes";
    }
}

// A fetched list whose file cannot be written fails the fetch, is reported, and leaves the
// lists as they were; the next fetch, once the file can be written, succeeds.
TEST_F(AssetBundleDownloaderTest, AFetchedListThatCannotBeSavedIsReportedAndChangesNothing) {
    WriteAssets(assets, 3);
    const auto built = Serve(1);
    // A folder in the list file's place: the write cannot replace it.
    const fs::path listFile = AssetBundlePathUtility::NewAssetBundleListPath();
    fs::create_directories(listFile / "blocked");
    std::int64_t code = 0;
    AssetBundleDownloader::Instance().DownloadAssetBundleList(
        1, built.listHash, [] { ADD_FAILURE() << "no success"; },
        [&](std::int64_t error) { code = error; });
    ASSERT_TRUE(Pump([&] { return code != 0; }));
    EXPECT_EQ(code, -1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].rfind("asset bundle list " + built.listHash + " not saved: ", 0), 0u)
        << reports[0];
    EXPECT_FALSE(AssetBundleListManager::NewAssetBundleList().has_value());
    EXPECT_EQ(AssetBundleListManager::NewAssetBundleListHash(), "");
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 0);
    EXPECT_EQ(Downloading(), std::vector<fs::path>{});

    fs::remove_all(listFile);
    ASSERT_TRUE(FetchList(built, 1));
    EXPECT_EQ(AssetBundleListManager::NewAssetBundleListHash(), built.listHash);
    EXPECT_EQ(AssetBundleDownloader::Instance().GetStandardDownloadFileCount(), 3);
    ASSERT_TRUE(engine::ReadAllText(listFile));
    int refused = 0;
    EXPECT_EQ(
        AssetBundleList::Parse(*engine::ReadAllText(listFile), refused).AssetBundleMap().size(),
        3u);
    EXPECT_EQ(Downloading(), std::vector<fs::path>{});
}

TEST_F(AssetBundleDownloaderTest, A404ThenA500EndTheRunWithTheLastAndReportTheMissingUrlOnce) {
    AssetBundleList fresh;
    fresh.SetAssetBundle({"1610E344/00000001", "h1", 1, 1, "standard", {}});
    fresh.SetAssetBundle({"1610E344/00000002", "h2", 1, 1, "standard", {}});
    const std::string packedList =
        engine::StringFromBytes(engine::Gzip(engine::BytesFromString(fresh.ToJson())));
    engine::loopback::TestAuthority authority("Zavel Content Test Authority");
    const auto certificate = authority.IssueForLoopback();
    const engine::loopback::TempFile caFile(authority.CertificatePem());
    engine::loopback::LoopbackHttpServer cdn(&certificate, [&](const auto& request) {
        if (request.target.ends_with("/AssetBundleList_listhash.gz")) {
            return engine::loopback::CannedAnswer{200, packedList};
        }
        if (request.target.find("/00000002/") != std::string::npos) {
            // Answered after the 404, so the 500 is the last failure of the run.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            return engine::loopback::CannedAnswer{500, "broken"};
        }
        return engine::loopback::CannedAnswer{404, "missing"};
    });
    Network::Http::HttpSettings settings;
    settings.caFile = caFile.Path();
    settings.contentServerAddress = cdn.Url("/cdn/");
    Network::Http::HttpSettings::SetCurrent(settings);

    TestSupport::LogCapture log;
    bool ready = false;
    AssetBundleDownloader::Instance().DownloadAssetBundleList(
        1, "listhash", [&] { ready = true; }, [](std::int64_t) {});
    ASSERT_TRUE(Pump([&] { return ready; }));
    const std::string missingUrl = cdn.Url("/cdn/real/AssetBundle/Android/1610E344/00000001/h1");
    for (int run = 0; run < 2; ++run) {
        const Outcome outcome = DownloadStandard();
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.error, 500);
        EXPECT_TRUE(outcome.counts.empty());
        EXPECT_EQ(reports, std::vector<std::string>{missingUrl}) << "run " << run;
    }
    EXPECT_TRUE(log.Mentions("HTTP status code error occured : status=404"));
    EXPECT_TRUE(log.Mentions("HTTP status code error occured : status=500"));
    EXPECT_TRUE(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().empty());
    EXPECT_EQ(Downloading(), std::vector<fs::path>{}) << "error pages are not kept";
}

TEST_F(AssetBundleDownloaderTest, ADownloadedBundleLoadsByPathAndByCatalogueId) {
    // The catalogue's first entry, as a text asset that needs a second bundle open first.
    const std::string catalogued = "Common/UIScrollView/UITextures/Scrollbar";
    fs::create_directories(assets / "Common/UIScrollView/UITextures");
    engine::WriteAllText(assets / (catalogued + ".txt"), "scroll bar");
    engine::WriteAllText(assets / (catalogued + ".txt.deps"), "Scenes/Test/Data/Asset0\n");
    WriteAssets(assets, 1);
    const auto built = Serve(1);
    ASSERT_TRUE(FetchList(built, 1));
    ASSERT_TRUE(DownloadStandard().complete);

    using Resource::AssetBundle::AssetBundleItemFileNameManager;
    const auto item = AssetBundleItemFileNameManager::FromMemberName(
        "Common__UIScrollView__UITextures__Scrollbar");
    ASSERT_TRUE(item);
    ASSERT_EQ(AssetBundleItemFileNameManager::GetFileName(*item), catalogued);
    EXPECT_TRUE(AssetBundleLoader::IsFileExist(*item));
    const auto byItem = AssetBundleLoader::Load<engine::TextAsset>(*item);
    ASSERT_TRUE(byItem);
    EXPECT_EQ(byItem->Text(), "scroll bar");
    // Any case of the path finds the same bundle.
    const auto byPath =
        AssetBundleLoader::Load<engine::TextAsset>("common/uiscrollview/uitextures/Scrollbar");
    ASSERT_TRUE(byPath);
    EXPECT_EQ(byPath->Text(), "scroll bar");
    const auto dependency = AssetBundleLoader::Load<engine::TextAsset>("Scenes/Test/Data/Asset0");
    ASSERT_TRUE(dependency);
    EXPECT_EQ(dependency->Text(), std::string(3000, 'a'));

    std::shared_ptr<engine::TextAsset> async;
    bool called = false;
    AssetBundleLoader::UnloadCache();
    AssetBundleLoader::LoadAsync<engine::TextAsset>(*item, nullptr,
                                                    [&](std::shared_ptr<engine::TextAsset> asset) {
                                                        async = std::move(asset);
                                                        called = true;
                                                    });
    ASSERT_TRUE(Pump([&] { return called; }));
    ASSERT_TRUE(async);
    EXPECT_EQ(async->Text(), "scroll bar");
    EXPECT_TRUE(reports.empty());
}

TEST_F(AssetBundleDownloaderTest, HostilePathsAndRecordsFindNothing) {
    WriteAssets(assets, 1);
    const auto built = Serve(1);
    ASSERT_TRUE(FetchList(built, 1));
    ASSERT_TRUE(DownloadStandard().complete);
    // A file outside the cache that a path or a record could try to name.
    const fs::path outside = data / "outside.bundle";
    engine::WriteAllText(outside, "not a bundle of the cache");

    for (const std::string path :
         {"../outside", "../../outside", "/etc/passwd", "Scenes/Test/Data/../Data/Asset0",
          "Scenes/Test/Data/Asset0/..", "Scenes//Test/Data/Asset0"}) {
        EXPECT_FALSE(AssetBundleLoader::Load<engine::TextAsset>(path)) << path;
        EXPECT_FALSE(AssetBundleLoader::IsFileExist(path)) << path;
    }

    // A record that names no hashed path, and one that depends on it, as a damaged list
    // kept in memory would hold them: neither opens a file.
    const auto listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    AssetBundleList::AssetBundleData hostile{"../outside", "..", 1, 1, "standard", {}};
    AssetBundleListManager::UpdateLocalAssetBundle(hostile);
    AssetBundleList::AssetBundleData dependent = listed[0];
    dependent.DependenciesFilePathList = {"../outside"};
    AssetBundleListManager::UpdateLocalAssetBundle(dependent);
    reports.clear();
    EXPECT_FALSE(AssetBundleLoader::Load<engine::TextAsset>("Scenes/Test/Data/Asset0"));
    EXPECT_EQ(reports, std::vector<std::string>{"AssetBundle/Scenes/Test/Data/Asset0"})
        << "reported as a bundle that is not there";
    EXPECT_EQ(engine::ReadAllText(outside), "not a bundle of the cache");
}

TEST_F(AssetBundleDownloaderTest, NoRequestStartsWhileTheSaveQueueIsFull) {
    constexpr int kBundles = 40;
    WriteAssets(assets, kBundles);
    const auto built = Serve(1);
    ASSERT_TRUE(FetchList(built, 1));

    // The save workers wait until released, so answers pile up in the save queue. The gate
    // outlives this body: the workers are joined only when the harness goes.
    struct Gate {
        std::atomic<bool> released{false};
        std::atomic<int> held{0};
        std::atomic<int> notWholeOnDisk{0};
    };
    const auto gate = std::make_shared<Gate>();
    struct ReleaseOnExit {
        std::shared_ptr<Gate> gate;
        ~ReleaseOnExit() { gate->released = true; }
    } releaseOnExit{gate};
    bool complete = false;
    std::int64_t error = 0;
    AssetBundleDownloadThread::DownloadAssetBundle(
        Listed(), [] {}, [&] { complete = true; }, [&](std::int64_t code) { error = code; },
        [gate](AssetBundleFileSaveThread::Data& item) {
            // What waits in the queue is the download on disk, whole.
            std::error_code missing;
            if (fs::file_size(item.downloaded.Path(), missing) !=
                static_cast<std::uintmax_t>(item.assetBundleData.DownloadSize)) {
                ++gate->notWholeOnDisk;
            }
            ++gate->held;
            while (!gate->released) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            AssetBundleFileSaveThread::Save(item);
        });
    auto* save = engine::SceneObject::FindFirstActive<AssetBundleFileSaveThread>();
    ASSERT_NE(save, nullptr);
    const auto pending = [] {
        return Network::Http::HttpManagerImplement::HttpClientHost::Instance()
            ->ContentClient()
            .PendingCount();
    };
    constexpr int kQueueLimit = AssetBundleDownloadThread::MaxSaveQueueCount;
    // Both workers must hold their item first: one still to take its own would shorten the
    // queue during the frames below.
    ASSERT_TRUE(Pump([&] {
        return save->GetQueueCount() >= kQueueLimit && pending() == 0 &&
               gate->held.load() == AssetBundleFileSaveThread::WorkerCount;
    }));
    const int queued = save->GetQueueCount();
    // A while of frames: a run that ignored the full queue would start the next requests.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
        harness.StepFrames(1, 0.0);
        EXPECT_EQ(pending(), 0u);
    }
    EXPECT_EQ(save->GetQueueCount(), queued);
    const int arrived = queued + gate->held.load();
    EXPECT_EQ(gate->held.load(), AssetBundleFileSaveThread::WorkerCount);
    // Answers still in flight when the queue filled may carry it past the limit, no further.
    EXPECT_LE(arrived, AssetBundleFileSaveThread::WorkerCount + kQueueLimit +
                           AssetBundleDownloadThread::MaxConnectionCount);
    EXPECT_LT(arrived, kBundles);

    gate->released = true;
    ASSERT_TRUE(Pump([&] { return complete || error != 0; }));
    EXPECT_TRUE(complete);
    EXPECT_EQ(AssetBundleListManager::GetAssetBundleList().AssetBundleMap().size(),
              static_cast<std::size_t>(kBundles));
    EXPECT_EQ(gate->notWholeOnDisk.load(), 0);
    EXPECT_EQ(Downloading(), std::vector<fs::path>{});
}

// A bundle that arrives broken off, cut, padded or damaged fails the run with -1 and a report
// naming it, and costs nothing already saved: the older copy of a changed bundle stays on disk
// and in the local list, and the other bundles of the run are saved. Once the server sends it
// whole, the next run brings it.
TEST_F(AssetBundleDownloaderTest, ABrokenDownloadFailsTheRunAndLosesNothingSaved) {
    const auto first = Downloaded(3);
    const auto before = Listed();
    // The second build replaces the served tree, so the saved copies are kept here.
    std::vector<engine::Bytes> saved;
    for (const auto& bundle : before) {
        saved.push_back(PlainBundle(bundle));
    }

    // Asset0 changes; its new bundle is the one that arrives broken.
    engine::WriteAllText(assets / "Scenes/Test/Data/Asset0.bytes", std::string(3000, 'z'));
    const auto second = Serve(2);
    ASSERT_NE(second.listHash, first.listHash);
    ASSERT_TRUE(FetchList(second, 2));
    const auto changed = Listed();
    const auto fresh = std::find_if(changed.begin(), changed.end(), [&](const auto& entry) {
        return entry.Path == before[0].Path;
    });
    ASSERT_NE(fresh, changed.end());
    ASSERT_NE(fresh->Hash, before[0].Hash);
    const fs::path servedFile =
        content / "real" / AssetBundlePathUtility::MakeAssetBundleCdnPath(*fresh);
    const std::optional<engine::Bytes> served = engine::ReadAllBytes(servedFile);
    ASSERT_TRUE(served);
    // The same bundle with one byte of its plain file changed, enciphered as the build does:
    // as long as the list says, and it deciphers and unpacks, but is not the listed file.
    engine::Bytes other = PlainBundle(*fresh);
    other[other.size() / 2] ^= 0x01;
    other = implement::AssetBundleCryptor::EncryptAndCompression(other);
    ASSERT_EQ(other.size(), served->size());

    const std::string cdnPath = AssetBundlePathUtility::MakeAssetBundleCdnPath(*fresh);
    const struct {
        const char* name;
        std::string fault;  // of the local server, else the file it serves
        engine::Bytes bytes;
        std::string reported;
    } cases[] = {
        {"broken off mid-answer", "drop", {}, ""},
        {"cut short", "", engine::Bytes(served->begin(), served->begin() + 100),
         "100 bytes arrived, the list says " + std::to_string(served->size())},
        {"padded", "",
         [&] {
             engine::Bytes padded = *served;
             padded.resize(padded.size() + 16, 0);
             return padded;
         }(),
         std::to_string(served->size() + 16) + " bytes arrived, the list says " +
             std::to_string(served->size())},
        {"enciphered damage", "",
         [&] {
             engine::Bytes flipped = *served;
             flipped[flipped.size() / 2] ^= 0x40;
             return flipped;
         }(),
         ""},
        {"another file of its size", "", other, "digest "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.fault.empty()) {
            ASSERT_TRUE(server->Faults().SetFromText("content/real/" + cdnPath + "=" + c.fault));
        } else {
            ASSERT_FALSE(engine::WriteAllBytes(servedFile, c.bytes));
        }
        Error::ServerLog::Reset();
        reports.clear();
        const Outcome outcome = DownloadStandard();
        EXPECT_FALSE(outcome.complete);
        EXPECT_EQ(outcome.error, -1);
        if (c.fault.empty()) {
            ASSERT_EQ(reports.size(), 1u);
            EXPECT_EQ(reports[0].rfind("asset bundle " + cdnPath + " not saved: ", 0), 0u)
                << reports[0];
            EXPECT_NE(reports[0].find(c.reported), std::string::npos) << reports[0];
        }
        server->Faults().ClearAll();

        EXPECT_FALSE(fs::exists(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(*fresh)));
        const auto* held =
            AssetBundleListManager::GetAssetBundleList().AssetBundleMap().Find(fresh->Path);
        ASSERT_NE(held, nullptr);
        EXPECT_EQ(held->Hash, before[0].Hash) << "the older copy is still the one recorded";
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(engine::ReadAllBytes(
                          AssetBundlePathUtility::MakeAssetBundleLocalStragePath(before[i])),
                      saved[i])
                << before[i].Path;
        }
        EXPECT_EQ(Downloading(), std::vector<fs::path>{});
        EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), first.listHash);
    }

    ASSERT_FALSE(engine::WriteAllBytes(servedFile, *served));
    const Outcome outcome = DownloadStandard();
    ASSERT_TRUE(outcome.complete) << "error " << outcome.error;
    EXPECT_EQ(engine::ReadAllBytes(AssetBundlePathUtility::MakeAssetBundleLocalStragePath(*fresh)),
              PlainBundle(*fresh));
    EXPECT_EQ(AssetBundleListManager::LocalAssetBundleListHash(), second.listHash);
    const auto asset = AssetBundleLoader::Load<engine::TextAsset>("Scenes/Test/Data/Asset0");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->Text(), std::string(3000, 'z'));
}

// A run cut off by a scene change mid-transfer ends without a callback and leaves no download
// behind; what it saved is whole. Downloads a killed process left go with the next start.
TEST_F(AssetBundleDownloaderTest, ACutOffRunLeavesNoDownloadBehind) {
    WriteAssets(assets, 12);
    const auto built = Serve(1);
    const fs::path leftover = AssetBundlePathUtility::DownloadingFolderPath() / "killed-run";
    fs::create_directories(leftover.parent_path());
    engine::WriteAllText(leftover, "part of a bundle");
    ASSERT_TRUE(FetchList(built, 1));
    EXPECT_FALSE(fs::exists(leftover));
    const auto listed = Listed();
    // The later bundles answer late, so the scene ends while they are on the way.
    for (std::size_t i = 2; i < listed.size(); ++i) {
        ASSERT_TRUE(server->Faults().SetFromText(
            "content/real/" + AssetBundlePathUtility::MakeAssetBundleCdnPath(listed[i]) +
            "=delay:0.5"));
    }

    auto& scenes = engine::Runtime::Current().Scenes();
    scenes.Register(1, "Elsewhere", [] {});
    int saved = 0;
    bool ended = false;
    AssetBundleDownloader::Instance().DownloadStandardAssetBundle(
        [&](int) { ++saved; }, [&] { ended = true; }, [&](std::int64_t) { ended = true; });
    ASSERT_TRUE(Pump([&] { return saved >= 2 && !Downloading().empty(); }));
    scenes.LoadAsync(1);
    ASSERT_TRUE(Pump([] {
        return engine::SceneObject::FindFirstActive<AssetBundleDownloadThread>() == nullptr &&
               engine::SceneObject::FindFirstActive<Network::Http::CdnDownloader>() == nullptr;
    }));
    // Past the late answers: none of them may write or call back.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(800);
    while (std::chrono::steady_clock::now() < until) {
        harness.StepFrames(1, 0.0);
    }
    EXPECT_FALSE(ended);
    EXPECT_EQ(Downloading(), std::vector<fs::path>{});
    for (const auto& bundle : listed) {
        const fs::path file = AssetBundlePathUtility::MakeAssetBundleLocalStragePath(bundle);
        if (fs::exists(file)) {
            EXPECT_EQ(engine::ReadAllBytes(file), PlainBundle(bundle)) << bundle.Path;
        }
    }
}

TEST_F(AssetBundleDownloaderTest, ADownloadedCueSheetPlaysOnceItIsDownloaded) {
    using Sounds::SoundCueName;
    using Sounds::SoundManager;
    // A generated sheet beside the authored tree, as the build's tone sheets are.
    const fs::path sheets = FreshFolder("ab_cue_sheets");
    fs::create_directories(sheets / "Sounds");
    const auto sheet =
        sound_fixtures::Sheet({{"zvl_bgm_menu", sound_fixtures::WavOfSeconds(0.5), true}});
    ASSERT_FALSE(engine::WriteAllBytes(sheets / "Sounds/zvl_bgm_menu.sheet", sheet));
    WriteAssets(assets, 1);
    const auto built = Serve(1, sheets);
    ASSERT_TRUE(FetchList(built, 1));

    SoundManager::SetCueSheetSource(nullptr);
    SoundManager& sound = *SoundManager::Instance();
    const auto load = [&] {
        const auto checker = std::make_shared<Utility::LoadChecker>();
        sound.LoadCueSheets({}, std::array{SoundCueName::zvl_bgm_menu}, checker);
        return Pump([&] { return checker->IsFinish(); });
    };
    ASSERT_TRUE(load());
    EXPECT_EQ(sound.CueSheetCounter("Sounds/zvl_bgm_menu"), 0) << "not downloaded yet";
    EXPECT_EQ(reports, std::vector<std::string>{
                           "sound cue sheet not found. cue sheet=[Sounds/zvl_bgm_menu]"});

    ASSERT_TRUE(DownloadStandard().complete);
    ASSERT_TRUE(load());
    EXPECT_EQ(sound.CueSheetCounter("Sounds/zvl_bgm_menu"), 1);
    EXPECT_TRUE(sound.PlayBgm(SoundCueName::zvl_bgm_menu));
    sound.UnloadCueSheets({}, std::array{SoundCueName::zvl_bgm_menu});
}

}  // namespace
}  // namespace Zavel::Common::AssetBundle
