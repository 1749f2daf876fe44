/*
 * Runs AssetBundleLoader in its synchronous and asynchronous forms against in-build assets and
 * downloaded bundles made for the test. Asynchronous results arrive while frames are stepped, so a
 * test starts its loads, steps the harness until the callbacks have run and then compares texts,
 * order and captured reports. The loader opens bundles through the static AssetBundleCache, whose
 * counts by file path show what a load left behind. Reports are gathered by ServerLogCapture, and
 * an empty list is part of what many tests expect.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/implement/AssetBundleCache.h"
#include "Common/Resource/ResourceLoader.h"
#include "engine/assets/byte_assets.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/content/InBuildShelf.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::ContentTest {
namespace {

using TestSupport::BundleShelf;
using TestSupport::TextEntry;

using Zavel::Common::AssetBundle::AssetBundleLoader;
using Zavel::Common::AssetBundle::implement::AssetBundleCache;
using Zavel::Common::Utility::LoadChecker;
using Tag = Zavel::Common::Error::ServerLog::Request::Tag;

// One in-build asset and one downloaded asset of the same name, told apart by their text.
class AssetBundleLoaderTest : public ::testing::Test {
protected:
    AssetBundleLoaderTest()
        : inBuild({TextEntry("Assets/_Zavel/Resources/InBuild/Common/X.txt", "in-build"),
                   TextEntry("Assets/_Zavel/Resources/InBuild/Common/Deep/Y.txt", "deep")}) {
        // InBuild stands in the middle of this name, so a loader that looked for it anywhere in
        // the path would pick the wrong source.
        shelf.Add("Common/InBuild/X", {TextEntry("Common/InBuild/X.txt", "downloaded")});
        shelf.Add("Scenes/A/X", {TextEntry("Scenes/A/X.txt", "downloaded")});
    }

    static std::string TextOf(const std::shared_ptr<engine::TextAsset>& asset) {
        // A null asset becomes the word "null", so that it can be compared and printed like a
        // text.
        return asset ? std::string(asset->Text()) : "null";
    }

    // Loads asynchronously and steps until the callback ran; the text it got.
    std::string LoadAsyncText(const std::string& path, bool allowNotFound = false) {
        // Empty until the callback runs, which tells a load that called back with null ("null")
        // from one that did not call back ("no callback").
        std::optional<std::string> got;
        auto callback = [&](std::shared_ptr<engine::TextAsset> asset) { got = TextOf(asset); };
        if (allowNotFound) {
            AssetBundleLoader::LoadAsyncAllowNotFound<engine::TextAsset>(path, nullptr, callback);
        } else {
            AssetBundleLoader::LoadAsync<engine::TextAsset>(path, nullptr, callback);
        }
        TestSupport::StepUntilLoaded(h, [&] { return got.has_value(); });
        return got.value_or("no callback");
    }

    // Declared first, so it is built before the shelves and the log capture and destroyed after
    // them.
    engine::testing::Harness h;
    InBuildShelf inBuild;
    BundleShelf shelf;
    TestSupport::ServerLogCapture log;
};

// The prefix is matched without regard to case and only at the start of the path. Both forms must
// choose the same source for each path.
TEST_F(AssetBundleLoaderTest, RoutesInBuildPathsByTheirPrefixOnly) {
    struct Case {
        std::string path;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"InBuild/Common/X", "in-build"},   {"inbuild/Common/X", "in-build"},
        {"INBUILD/Common/X", "in-build"},   {"InBuild/Common/Deep/Y", "deep"},
        {"Common/InBuild/X", "downloaded"}, {"Scenes/A/X", "downloaded"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TextOf(AssetBundleLoader::Load<engine::TextAsset>(c.path)), c.text)
            << "sync " << c.path;
        EXPECT_EQ(LoadAsyncText(c.path), c.text) << "async " << c.path;
    }
    EXPECT_TRUE(log.reports.empty());
}

TEST_F(AssetBundleLoaderTest, APathMissingFromTheListIsReportedOncePerPath) {
    EXPECT_EQ(AssetBundleLoader::Load<engine::TextAsset>("Scenes/Missing"), nullptr);
    EXPECT_EQ(AssetBundleLoader::Load<engine::TextAsset>("Scenes/Missing"), nullptr);
    EXPECT_EQ(LoadAsyncText("Scenes/Missing"), "null");
    EXPECT_EQ(AssetBundleLoader::LoadAllowNotFound<engine::TextAsset>("Scenes/Other"), nullptr);
    EXPECT_EQ(LoadAsyncText("Scenes/Another", true), "null");

    // Five loads give one report: the three of Scenes/Missing share it across both forms, and the
    // two that allow a missing path add none.
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].tag, Tag::AssetBundleNameNotFoundFromAssetBundleList);
    // The message is the asked path with "AssetBundle/" put before it.
    EXPECT_EQ(log.reports[0].message, "AssetBundle/Scenes/Missing");
}

// The two allow-not-found forms differ here. Both accept a path missing from the list, but for a
// listed bundle whose file is absent the synchronous form still reports. The asynchronous load
// goes first, so that the empty list speaks for it alone.
TEST_F(AssetBundleLoaderTest, AListedBundleWithoutItsFileIsReportedUnlessAsyncAllowsIt) {
    shelf.List("Scenes/NotYet");
    shelf.List("Scenes/NotYetAsync");

    EXPECT_EQ(LoadAsyncText("Scenes/NotYetAsync", true), "null");
    EXPECT_TRUE(log.reports.empty()) << "the asynchronous allow-not-found form reports nothing";

    EXPECT_EQ(AssetBundleLoader::LoadAllowNotFound<engine::TextAsset>("Scenes/NotYet"), nullptr);
    ASSERT_EQ(log.reports.size(), 1u);
    EXPECT_EQ(log.reports[0].tag, Tag::AssetBundleNotFound);
    EXPECT_EQ(log.reports[0].message, "AssetBundle/Scenes/NotYet");
}

// The bundle itself is on disk, yet one unlisted dependency makes the whole load give null. The
// tag is the one for a missing bundle, not the one for a path missing from the list. Each form has
// its own bundle, so that each brings its own report.
TEST_F(AssetBundleLoaderTest, AMissingDependencyEntryIsBundleNotFound) {
    shelf.Add("Scenes/Orphan", {TextEntry("Scenes/Orphan.txt", "orphan")}, {"Scenes/Unlisted"});
    shelf.Add("Scenes/OrphanAsync", {TextEntry("Scenes/OrphanAsync.txt", "orphan")},
              {"Scenes/Unlisted"});

    EXPECT_EQ(AssetBundleLoader::Load<engine::TextAsset>("Scenes/Orphan"), nullptr);
    EXPECT_EQ(LoadAsyncText("Scenes/OrphanAsync"), "null");
    ASSERT_EQ(log.reports.size(), 2u);
    EXPECT_EQ(log.reports[0].tag, Tag::AssetBundleNotFound);
    EXPECT_EQ(log.reports[1].tag, Tag::AssetBundleNotFound);
}

TEST_F(AssetBundleLoaderTest, AnAsyncCallbackNeverRunsInsideTheCallThatStartedIt) {
    // One path for each route: in-build, downloaded and not listed. The last has its result at
    // once and must still wait to call back.
    for (const std::string path : {"InBuild/Common/X", "Scenes/A/X", "Scenes/Missing"}) {
        LoadChecker checker;
        int calls = 0;
        bool finishedBeforeCallback = false;
        AssetBundleLoader::LoadAsync<engine::TextAsset>(
            path, &checker, [&](std::shared_ptr<engine::TextAsset>) {
                ++calls;
                // Read inside the callback, since afterwards there is no telling which of the two
                // came first.
                finishedBeforeCallback = checker.IsFinish();
            });
        EXPECT_EQ(calls, 0) << path;
        // An uncounted load would let a waiting step believe that everything had arrived.
        EXPECT_FALSE(checker.IsFinish()) << "counted before the call returns: " << path;
        TestSupport::StepUntilLoaded(h, [&] { return calls > 0; });
        // Two more frames give a second, unwanted callback the chance to show itself.
        h.StepFrames(2);
        EXPECT_EQ(calls, 1) << path;
        EXPECT_FALSE(finishedBeforeCallback) << "the checker hears of the end after the callback";
        EXPECT_TRUE(checker.IsFinish()) << path;
    }
}

// The step that counted a load may end first (a scene change ends its task and the checker on
// its frame): the load still calls back and leaves the gone checker alone.
TEST_F(AssetBundleLoaderTest, ALoadOutlivingItsCheckerStillCallsBack) {
    for (const std::string path : {"InBuild/Common/X", "Scenes/A/X", "Scenes/Missing"}) {
        auto checker = std::make_unique<LoadChecker>();
        int calls = 0;
        AssetBundleLoader::LoadAsync<engine::TextAsset>(
            path, checker.get(), [&](std::shared_ptr<engine::TextAsset>) { ++calls; });
        // No frame has run since the load started, so its callback is still to come when the
        // checker goes.
        checker.reset();
        TestSupport::StepUntilLoaded(h, [&] { return calls > 0; });
        EXPECT_EQ(calls, 1) << path;
    }
}

// Together with the test that no callback runs inside the call, this fixes the moment: after the
// call returns and no later than one frame on.
TEST_F(AssetBundleLoaderTest, AnInBuildAsyncLoadCallsBackInTheNextFrame) {
    int calls = 0;
    AssetBundleLoader::LoadAsync<engine::TextAsset>(
        "InBuild/Common/X", nullptr, [&](std::shared_ptr<engine::TextAsset>) { ++calls; });
    h.StepFrames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetBundleLoaderTest, DependenciesStayOpenUnreferencedUntilTheCacheIsUnloaded) {
    const std::string first =
        shelf.Add("Scenes/DepA", {TextEntry("Scenes/DepA.txt", "a")}).string();
    const std::string second =
        shelf.Add("Scenes/DepB", {TextEntry("Scenes/DepB.txt", "b")}).string();
    const std::string main = shelf
                                 .Add("Scenes/Main", {TextEntry("Scenes/Main.txt", "main")},
                                      {"Scenes/DepA", "Scenes/DepB"})
                                 .string();

    EXPECT_EQ(TextOf(AssetBundleLoader::Load<engine::TextAsset>("Scenes/Main")), "main");
    for (const auto& file : {first, second, main}) {
        // 0 and not -1: the load gave back its references to the main bundle and both
        // dependencies, but the cache still has them. Only UnloadCache makes it forget them.
        EXPECT_EQ(AssetBundleCache::ReferenceCount(file), 0) << file;
    }
    AssetBundleLoader::UnloadCache();
    for (const auto& file : {first, second, main}) {
        EXPECT_EQ(AssetBundleCache::ReferenceCount(file), -1) << file;
    }
}

TEST_F(AssetBundleLoaderTest, ABundleOpenedInASceneIsReusedByLaterLoads) {
    const std::string file =
        shelf.Add("Scenes/Shared", {TextEntry("Scenes/Shared.txt", "s")}).string();
    const auto once = AssetBundleCache::Load(file);
    // The count falls to 0 but the entry stays, and the loads below must find it instead of
    // opening the file again.
    AssetBundleCache::Unload(file);
    EXPECT_EQ(TextOf(AssetBundleLoader::Load<engine::TextAsset>("Scenes/Shared")), "s");
    EXPECT_EQ(LoadAsyncText("Scenes/Shared"), "s");
    EXPECT_EQ(AssetBundleCache::Load(file), once) << "the same open served every load";
    // Pairs with the Load inside the comparison above.
    AssetBundleCache::Unload(file);
}

TEST_F(AssetBundleLoaderTest, PictureLoadsCallBackInTheOrderAskedWhenALaterBundleOpensFirst) {
    // The first picture's file is a pipe that the test fills only later, as a big picture still
    // decoding beside a small one: the second bundle opens first, on another worker.
    const auto heldFile = shelf.List("Scenes/Held");
    // mkfifo creates no parent folders.
    std::filesystem::create_directories(heldFile.parent_path());
    // Opening a pipe to read blocks until someone opens it to write, which holds this load inside
    // its open. An absent file would end the load as not found.
    ASSERT_EQ(::mkfifo(heldFile.c_str(), 0600), 0);
    shelf.Add("Scenes/Quick", TestSupport::SpriteEntries("Scenes/Quick.png", 4, shelf.Scratch()));
    // Prepared beforehand, so that releasing the held load later takes a single write.
    const auto heldBytes =
        engine::WriteBundle(TestSupport::SpriteEntries("Scenes/Held.png", 8, shelf.Scratch()));

    std::vector<std::string> arrived;
    for (const std::string path : {"Scenes/Held", "Scenes/Quick"}) {
        AssetBundleLoader::LoadAsync<engine::Sprite>(
            path, nullptr, [&arrived, path](std::shared_ptr<engine::Sprite> sprite) {
                arrived.push_back(sprite ? path : "null");
            });
    }
    // Time enough for the second bundle to open and call back, were it not to wait its turn.
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    // The condition watches the clock and not the arrivals, so a callback that comes too early
    // does not end the stepping but is caught by the next check.
    TestSupport::StepUntilLoaded(h, [&] { return std::chrono::steady_clock::now() > until; });
    EXPECT_TRUE(arrived.empty());

    // Writing to the pipe lets the blocked open go on, and closing it gives the reader its end of
    // file.
    engine::WriteAllBytes(heldFile, heldBytes);
    EXPECT_TRUE(TestSupport::StepUntilLoaded(h, [&] { return arrived.size() == 2; }));
    EXPECT_EQ(arrived, (std::vector<std::string>{"Scenes/Held", "Scenes/Quick"}));
    EXPECT_TRUE(log.reports.empty());
}

// A runtime torn down while its picture loads still run (a test that ends mid-load) leaves
// the bundle cache and the loader whole for the next runtime of the process: the same
// pictures and a new one arrive there, whether the first loads were still opening their
// bundles, waiting on a dependency or about to call back.
TEST(AssetBundleLoaderAcrossRuntimesTest, LoadsCutShortByATearDownLeaveTheNextRuntimesLoadsWhole) {
    // The shelf and the log stand outside the loop, so the same files and one list of reports
    // serve every runtime. The fixture is not used, as its harness would live through the whole
    // test.
    TestSupport::BundleShelf shelf;
    TestSupport::ServerLogCapture log;
    shelf.Add("Scenes/Base", TestSupport::SpriteEntries("Scenes/Base.png", 8, shelf.Scratch()));
    shelf.Add("Scenes/Pic", TestSupport::SpriteEntries("Scenes/Pic.png", 64, shelf.Scratch()),
              {"Scenes/Base"});
    shelf.Add("Scenes/Next", TestSupport::SpriteEntries("Scenes/Next.png", 4, shelf.Scratch()));
    for (int framesBeforeTearDown : {0, 1, 2}) {
        SCOPED_TRACE(framesBeforeTearDown);
        {
            engine::testing::Harness first;
            // Declared after the harness and so destroyed before it: the runtime is torn down when
            // the checker of its loads is already gone.
            LoadChecker checker;
            // Scenes/Base is asked for by itself and is also the dependency of Scenes/Pic, so two
            // loads may be using one bundle when the runtime ends.
            for (const char* path : {"Scenes/Pic", "Scenes/Base"}) {
                AssetBundleLoader::LoadAsync<engine::Sprite>(
                    path, &checker, [](std::shared_ptr<engine::Sprite>) {});
            }
            first.StepFrames(framesBeforeTearDown);
        }
        engine::testing::Harness next;
        std::vector<std::string> arrived;
        for (const std::string path : {"Scenes/Pic", "Scenes/Base", "Scenes/Next"}) {
            AssetBundleLoader::LoadAsync<engine::Sprite>(
                path, nullptr, [&arrived, path](std::shared_ptr<engine::Sprite> sprite) {
                    arrived.push_back(sprite ? path : "null");
                });
        }
        EXPECT_TRUE(TestSupport::StepUntilLoaded(next, [&] { return arrived.size() == 3; }));
        // The one with a dependency may come last.
        std::sort(arrived.begin(), arrived.end());
        EXPECT_EQ(arrived, (std::vector<std::string>{"Scenes/Base", "Scenes/Next", "Scenes/Pic"}));
        // Lets the bundles go, so that the next round has to open them again and does not find
        // them in the cache.
        AssetBundleLoader::UnloadCache();
    }
    EXPECT_TRUE(log.reports.empty());
}

// True needs both the list entry and the file. An in-build path gives false although Load finds
// its asset, so the answer does not tell whether a load would succeed.
TEST_F(AssetBundleLoaderTest, IsFileExistAsksTheListAndTheDisk) {
    shelf.List("Scenes/NotYet");
    EXPECT_TRUE(AssetBundleLoader::IsFileExist("Scenes/A/X"));
    EXPECT_FALSE(AssetBundleLoader::IsFileExist("Scenes/NotYet"));
    EXPECT_FALSE(AssetBundleLoader::IsFileExist("Scenes/Missing"));
    EXPECT_FALSE(AssetBundleLoader::IsFileExist("InBuild/Common/X"));
}

TEST_F(AssetBundleLoaderTest, ResourceLoaderPathsLieBelowInBuild) {
    // "Common/X" reaches the asset that AssetBundleLoader knows as "InBuild/Common/X".
    EXPECT_EQ(TextOf(Zavel::Common::Resource::ResourceLoader::Load<engine::TextAsset>("Common/X")),
              "in-build");
}

}  // namespace
}  // namespace Zavel::ContentTest
