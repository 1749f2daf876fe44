/*
 * Checks how AssetBundleCache counts references to bundle files. Load takes a reference and Unload
 * gives one back, but a bundle closes only when UnloadAll finds its count at zero. The cache is
 * static and keyed by file path, so every Load here is paired with an Unload.
 */
#include <gtest/gtest.h>

#include "Common/AssetBundle/implement/AssetBundleCache.h"
#include "engine/assets/asset_bundle.h"
#include "engine/testing/harness.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::ContentTest {
namespace {

using TestSupport::BundleShelf;
using TestSupport::TextEntry;

using Zavel::Common::AssetBundle::implement::AssetBundleCache;

TEST(AssetBundleCacheTest, KeepsABundleOpenUntilTheLastReferenceIsReleased) {
    engine::testing::Harness h;
    BundleShelf shelf;
    const std::string file = shelf.Add("Scenes/A", {TextEntry("a.txt", "alpha")}).string();

    const auto first = AssetBundleCache::Load(file);
    const auto second = AssetBundleCache::Load(file);
    EXPECT_EQ(first, second) << "a second load opens no file";
    // Kept apart from the cache entry, so that its state can still be asked once the entry is
    // gone.
    const auto bundle = first->Bundle();
    ASSERT_NE(bundle, nullptr);

    AssetBundleCache::Unload(file);
    // One of the two references is left, so this call must pass the bundle over. After the second
    // Unload the count is 0 and the same call closes it.
    AssetBundleCache::UnloadAll();
    EXPECT_FALSE(bundle->IsUnloaded());
    EXPECT_EQ(AssetBundleCache::ReferenceCount(file), 1);

    AssetBundleCache::Unload(file);
    AssetBundleCache::UnloadAll();
    EXPECT_TRUE(bundle->IsUnloaded());
    EXPECT_EQ(AssetBundleCache::ReferenceCount(file), -1) << "the entry is forgotten";
}

TEST(AssetBundleCacheTest, UnloadOfAPathNeverLoadedDoesNothing) {
    AssetBundleCache::Unload("/nowhere/never.bundle");
    // -1 means that the cache has no entry, as opposed to 0 for an entry without references.
    EXPECT_EQ(AssetBundleCache::ReferenceCount("/nowhere/never.bundle"), -1);
}

TEST(AssetBundleCacheTest, AFailedOpenIsTriedAgainOnceTheFileIsThere) {
    engine::testing::Harness h;
    BundleShelf shelf;
    const std::string file = shelf.List("Scenes/Late").string();

    // A failed open still returns an entry, with a null Bundle(), and it takes a reference that
    // has to be released.
    ASSERT_EQ(AssetBundleCache::Load(file)->Bundle(), nullptr);
    AssetBundleCache::Unload(file);
    // Downloaded later in the same scene: the next load must find it.
    shelf.Write("Scenes/Late", {TextEntry("late.txt", "late")});
    EXPECT_NE(AssetBundleCache::Load(file)->Bundle(), nullptr);
    AssetBundleCache::Unload(file);
}

TEST(AssetBundleCacheTest, UnloadAllForgetsUnreferencedFailedOpens) {
    AssetBundleCache::Load("/nowhere/missing.bundle")->Bundle();
    AssetBundleCache::Unload("/nowhere/missing.bundle");
    AssetBundleCache::UnloadAll();
    EXPECT_EQ(AssetBundleCache::ReferenceCount("/nowhere/missing.bundle"), -1);
}

}  // namespace
}  // namespace Zavel::ContentTest
