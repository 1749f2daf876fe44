/*
 * Exercises a loader that fetches batches of named assets, keeps them in a cache and hands them
 * out by type. A batch is started with paths, a prefix and a callback; the tests step frames until
 * the callback runs, then read the cache through the getters. The loader and the loading overlay
 * are reached through static instances, so state could pass from one test to the next. Downloaded
 * and in-build sources are both covered, with repeated, already cached and missing paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/AssetBundle/AsyncLoader.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "engine/assets/byte_assets.h"
#include "engine/testing/harness.h"
#include "tests/common/ServerLogCapture.h"
#include "tests/content/InBuildShelf.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::ContentTest {
namespace {

using TestSupport::BundleShelf;
using TestSupport::TextEntry;
using Zavel::Common::Loading::LoadingManager;
using Zavel::Common::Resource::ResourceCollectLoader;

// An in-build text, two downloaded bundles below "Scenes/Game/" (a text and a picture) and a
// loading overlay of bare objects.
class ResourceCollectLoaderTest : public ::testing::Test {
protected:
    ResourceCollectLoaderTest()
        : inBuild({TextEntry("Assets/_Zavel/Resources/InBuild/Common/T.txt", "in-build")}) {
        shelf.Add("Scenes/Game/A", {TextEntry("Scenes/Game/A.txt", "downloaded")});
        shelf.Add("Scenes/Game/Pic", TestSupport::SpriteEntries("Pic.png", 8, shelf.Scratch()));
        auto* overlay = engine::SceneObject::Create("Loading");
        // Kept inactive until both fields are set, so the manager does not wake with them empty.
        overlay->SetActive(false);
        auto* manager = overlay->AddComponent<LoadingManager>();
        manager->canvasLoading = engine::SceneObject::Create("Canvas", overlay);
        manager->loadingAnimation = engine::SceneObject::Create("Animation", overlay);
        overlay->SetActive(true);
    }
    // The body runs before the members go, so the cache is emptied while the harness and the
    // bundles still exist.
    ~ResourceCollectLoaderTest() override { Loader().ClearCache(); }

    static ResourceCollectLoader& Loader() { return *ResourceCollectLoader::Instance(); }
    static bool OverlayShown() { return LoadingManager::Instance()->canvasLoading->ActiveSelf(); }
    static std::size_t LoadsRunning() {
        return Zavel::Common::AssetBundle::AsyncLoader::Instance().ChildCount();
    }
    static std::string TextOf(std::string_view path) {
        auto text = Loader().GetTextAsset(path);
        // A missing text becomes the word null, so a failed lookup shows up in a comparison
        // instead of being dereferenced.
        return text ? std::string(text->Text()) : "null";
    }
    // Starts a batch, steps until its callback ran; the frames it took.
    int Load(std::vector<std::string> paths, std::string prefix, bool inBuild) {
        bool done = false;
        // Here inBuild is the parameter, which hides the fixture member of the same name.
        Loader().LoadRequest(std::move(paths), std::move(prefix), inBuild, [&] { done = true; });
        EXPECT_TRUE(OverlayShown());
        int frames = 0;
        // The condition counts its own calls, so a result of 1 means the callback had run by the
        // first check.
        EXPECT_TRUE(TestSupport::StepUntilLoaded(h, [&] {
            ++frames;
            return done;
        }));
        EXPECT_FALSE(OverlayShown());
        EXPECT_EQ(LoadingManager::Instance()->RequestNum(), 0);
        return frames;
    }

    engine::testing::Harness h;
    InBuildShelf inBuild;
    BundleShelf shelf;
    TestSupport::ServerLogCapture log;
};

TEST_F(ResourceCollectLoaderTest, LoadsEachPathOnceUnderItsRequestedNameAndTypesTheGetters) {
    const std::size_t before = LoadsRunning();
    bool done = false;
    Loader().LoadRequest({"A", "Pic", "A"}, "Scenes/Game/", false, [&] { done = true; });
    EXPECT_EQ(LoadsRunning(), before + 2) << "the path listed twice is loaded once";
    EXPECT_TRUE(TestSupport::StepUntilLoaded(h, [&] { return done; }));
    EXPECT_FALSE(OverlayShown());

    EXPECT_EQ(TextOf("A"), "downloaded");
    EXPECT_EQ(Loader().GetTexture2D("A"), nullptr);
    EXPECT_EQ(Loader().GetSprite("A"), nullptr) << "a text gives no sprite";
    EXPECT_EQ(Loader().GetTextAsset("Scenes/Game/A"), nullptr) << "cached without the prefix";
    ASSERT_NE(Loader().GetTexture2D("Pic"), nullptr);
    EXPECT_EQ(Loader().GetObject("Pic"), Loader().GetTexture2D("Pic"));
    EXPECT_EQ(Loader().GetObjectTemplate("Pic"), nullptr);

    const auto whole = Loader().GetSprite("Pic");
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->rect.width, 8);
    EXPECT_EQ(whole->rect.height, 8);
    EXPECT_EQ(whole->pivot.x, 0.5f);
    EXPECT_EQ(whole->name, Loader().GetTexture2D("Pic")->Name());
    EXPECT_NE(Loader().GetSprite("Pic"), whole) << "a new sprite each call";
    // The texture is 8 by 8: this part ends at 2 + 4 = 6 and fits, while the later one starting at
    // 6 would end at 10 and gives null.
    const auto part = Loader().GetSprite("Pic", {2, 2, 4, 4}, {0, 1});
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->rect.x, 2);
    EXPECT_EQ(part->pivot.y, 1);
    EXPECT_EQ(Loader().GetSprite("Pic", {6, 6, 4, 4}, {0, 0}), nullptr) << "outside the texture";

    // A second batch loads only what is new; one already cached ends in the next frame.
    done = false;
    Loader().LoadRequest({"A", "Pic", "Missing"}, "Scenes/Game/", false, [&] { done = true; });
    // Only Missing is new: A and Pic are cached from the first batch, so one load starts instead
    // of three.
    EXPECT_EQ(LoadsRunning(), before + 1);
    EXPECT_TRUE(TestSupport::StepUntilLoaded(h, [&] { return done; }));
    // A path with no bundle still counts as cached, with null as its object, so being cached does
    // not mean an asset is there.
    EXPECT_TRUE(Loader().IsCached("Missing"));
    EXPECT_EQ(Load({"A", "Pic"}, "Scenes/Game/", false), 1);
    EXPECT_EQ(Loader().GetObject("Missing"), nullptr);
}

TEST_F(ResourceCollectLoaderTest, InBuildBatchesIgnoreThePrefixAndCacheMisses) {
    // With the in-build flag set, Common/T is found although the prefix would make it
    // Scenes/Game/Common/T; the batch ends in one frame even with an absent path in it.
    EXPECT_EQ(Load({"Common/T", "Common/Absent"}, "Scenes/Game/", true), 1);
    EXPECT_EQ(TextOf("Common/T"), "in-build");
    EXPECT_TRUE(Loader().IsCached("Common/Absent"));
    EXPECT_EQ(Loader().GetObject("Common/Absent"), nullptr);
    EXPECT_EQ(Loader().GetSprite("Common/Absent"), nullptr);

    Loader().ClearCache();
    EXPECT_FALSE(Loader().IsCached("Common/T"));
    EXPECT_EQ(TextOf("Common/T"), "null");
}

}  // namespace
}  // namespace Zavel::ContentTest
