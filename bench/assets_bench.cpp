// Asset bundles: opening a bundle of 100 sprites, and opening it and loading every sprite.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/sprite_description.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"

namespace {

constexpr int kSprites = 100;
constexpr int kSide = 64;

// The names are the short ones used for loading, such as "icon_7", while the entries in the file
// carry full asset paths.
struct SpriteBundle {
    std::vector<std::uint8_t> file;
    std::vector<std::string> names;
};

// 100 UI-sized pictures, each a texture and the sprite cut from it, as the packer writes them.
const SpriteBundle& Fixture() {
    // Built once, on the first call, and then shared by both benchmarks, so they measure the same
    // bytes.
    static const SpriteBundle bundle = [] {
        // The process id keeps two benchmark runs at the same time from writing over each other's
        // picture.
        std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                        ("zavel-assets-bench-" + std::to_string(getpid()) + ".png");
        std::vector<engine::BundleEntry> entries;
        SpriteBundle made;
        for (int i = 0; i < kSprites; ++i) {
            engine::Texture texture(kSide, kSide);
            std::vector<std::uint8_t>& pixels = texture.MutablePixels();
            for (std::size_t p = 0; p < pixels.size(); ++p) {
                // The cast wraps at 256: p = 10 in picture 5 gives 315, stored as 59. Adding i
                // makes the pictures differ from one another.
                pixels[p] = static_cast<std::uint8_t>(p * 31 + i);
            }
            // SavePng writes to a path, so the encoded bytes go through the scratch file, which
            // each picture overwrites and which is removed after the last.
            engine::SavePng(texture, scratch.string());
            std::string name = "assets/_zavel/bundles/ui/icon_" + std::to_string(i) + ".png";
            engine::SpriteDescription sprite;
            sprite.texture = name;
            std::string text = engine::FormatSpriteDescription(sprite);
            // Texture and sprite share one name and are told apart by their type; the sprite's
            // description refers to its texture by that name.
            entries.push_back({name, engine::AssetType::Texture, *engine::ReadAllBytes(scratch)});
            entries.push_back({name, engine::AssetType::Sprite, {text.begin(), text.end()}});
            made.names.push_back("icon_" + std::to_string(i));
        }
        std::filesystem::remove(scratch);
        made.file = engine::WriteBundle(entries);
        return made;
    }();
    return bundle;
}

void BM_BundleOpen(benchmark::State& state) {
    // Fetched before the loop, so that building the fixture is not timed.
    const SpriteBundle& fixture = Fixture();
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::OpenBytesAsync(fixture.file)->Bundle();
        benchmark::DoNotOptimize(bundle);
    }
    // Reports throughput in bytes of the bundle file, once per iteration.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(fixture.file.size()));
}
BENCHMARK(BM_BundleOpen)->Unit(benchmark::kMicrosecond);

void BM_BundleOpenAndLoad100Sprites(benchmark::State& state) {
    const SpriteBundle& fixture = Fixture();
    for (auto _ : state) {
        auto bundle = engine::AssetBundle::OpenBytesAsync(fixture.file)->Bundle();
        for (const std::string& name : fixture.names) {
            // Each iteration loads from a newly opened bundle, so no sprite is left over in it
            // from the iteration before.
            engine::SpritePtr sprite = bundle->Load<engine::Sprite>(name);
            benchmark::DoNotOptimize(sprite);
        }
    }
    // Counts sprites, not bundles: 5 iterations are 500 items.
    state.SetItemsProcessed(state.iterations() * kSprites);
}
BENCHMARK(BM_BundleOpenAndLoad100Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
