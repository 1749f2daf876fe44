// Loads of 500 sprites through the asset-bundle loader from bundles the cache already holds
// open, as a screen does when it builds its views within one scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/render/sprite.h"
#include "engine/testing/harness.h"
#include "tests/support/bundle_shelf.h"

namespace {

// Times repeated loads of sprites whose bundles were opened by an earlier untimed pass. The setup
// fills a shelf with ten bundles and collects the path of each sprite in one flat vector, which
// both the warming pass and the timed loop walk in the same order. The shelf and the harness live
// until the function ends, so they outlast the loads.
constexpr int kBundles = 10;
constexpr int kSpritesPerBundle = 50;

void BM_Load500SpritesFromCachedBundles(benchmark::State& state) {
    engine::testing::Harness h;
    Zavel::TestSupport::BundleShelf shelf;
    std::vector<std::string> paths;
    for (int b = 0; b < kBundles; ++b) {
        std::vector<engine::BundleEntry> contents;
        const std::string folder = "Scenes/Bench/B" + std::to_string(b) + "/";
        for (int s = 0; s < kSpritesPerBundle; ++s) {
            const std::string name = folder + "Icon" + std::to_string(s);
            for (auto& entry :
                 Zavel::TestSupport::SpriteEntries(name + ".png", 32, shelf.Scratch())) {
                contents.push_back(std::move(entry));
            }
            paths.push_back(name);
        }
        // The bundle is added under its first sprite's path and the other 49 paths are listed as
        // lying in it. With b = 3 the bundle goes by paths[150], and s = 7 lists paths[157] in it.
        shelf.Add(paths[static_cast<std::size_t>(b * kSpritesPerBundle)], contents);
        for (int s = 1; s < kSpritesPerBundle; ++s) {
            shelf.ListIn(paths[static_cast<std::size_t>(b * kSpritesPerBundle + s)],
                         paths[static_cast<std::size_t>(b * kSpritesPerBundle)]);
        }
    }
    using Zavel::Common::AssetBundle::AssetBundleLoader;
    for (const std::string& path : paths) {
        AssetBundleLoader::Load<const engine::Sprite>(path);  // opens and decodes once
    }
    for (auto _ : state) {
        for (const std::string& path : paths) {
            engine::SpritePtr sprite = AssetBundleLoader::Load<const engine::Sprite>(path);
            benchmark::DoNotOptimize(sprite);
        }
    }
    // One iteration counts as 500 items, so the reported rate is per sprite.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(paths.size()));
}
BENCHMARK(BM_Load500SpritesFromCachedBundles)->Unit(benchmark::kMicrosecond);

}  // namespace
