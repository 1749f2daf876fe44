/*
 * Loads three sprites that share one bundle file and checks that they use a single cached open,
 * give back their references and outlive the bundle.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/AssetBundle/implement/AssetBundleCache.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::ContentTest {
namespace {

using TestSupport::BundleShelf;
using TestSupport::SpriteEntries;
using Zavel::Common::AssetBundle::AssetBundleLoader;
using Zavel::Common::AssetBundle::implement::AssetBundleCache;

TEST(CachedSpriteTest, SpritesOfOneBundleLoadFromItsSingleOpenAndOutliveIt) {
    engine::testing::Harness h;
    BundleShelf shelf;
    std::vector<engine::BundleEntry> contents;
    const std::vector<std::string> names = {"IconA", "IconB", "IconC"};
    for (const std::string& name : names) {
        for (auto& entry : SpriteEntries("Scenes/Icons/" + name + ".png", 16, shelf.Scratch())) {
            contents.push_back(std::move(entry));
        }
    }
    const std::string file = shelf.Add("Scenes/Icons/IconA", contents).string();
    // IconB and IconC have no file of their own; the list sends their names to the bundle added
    // for IconA.
    shelf.ListIn("Scenes/Icons/IconB", "Scenes/Icons/IconA");
    shelf.ListIn("Scenes/Icons/IconC", "Scenes/Icons/IconA");

    std::vector<engine::SpritePtr> sprites;
    for (const std::string& name : names) {
        sprites.push_back(AssetBundleLoader::Load<const engine::Sprite>("Scenes/Icons/" + name));
        ASSERT_NE(sprites.back(), nullptr) << name;
        EXPECT_EQ(sprites.back()->rect.width, 16) << name;
    }
    // This load takes the one reference counted below. Had the three sprite loads kept theirs, the
    // count would be 4.
    const auto opened = AssetBundleCache::Load(file);
    EXPECT_EQ(AssetBundleCache::ReferenceCount(file), 1) << "every load released its reference";
    // Released before UnloadCache, because the cache leaves a bundle open while it has a
    // reference.
    AssetBundleCache::Unload(file);

    AssetBundleLoader::UnloadCache();
    EXPECT_TRUE(opened->Bundle()->IsUnloaded());
    EXPECT_EQ(sprites[2]->rect.height, 16) << "a sprite taken out stays usable";
}

}  // namespace
}  // namespace Zavel::ContentTest
