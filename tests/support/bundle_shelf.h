#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Common/AssetBundle/AssetBundleIndex.h"
#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/assets/bundle_writer.h"
#include "engine/assets/sprite_description.h"
#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "engine/testing/harness.h"
#include "engine/text/case.h"
#include "tests/engine/storage/temp_folder.h"
#include "tests/support/wait_until.h"

namespace Zavel::TestSupport {

// A local list whose keys are the lower-cased paths themselves, for tests that need no hash.
class PlainIndex final : public Zavel::Common::AssetBundle::AssetBundleIndex {
public:
    std::string KeyOf(std::string_view lowerPrefixedPath) const override {
        return std::string(lowerPrefixedPath);
    }
    std::optional<Entry> Find(std::string_view key) const override {
        const auto it = entries.find(std::string(key));
        return it == entries.end() ? std::nullopt : std::optional<Entry>(it->second);
    }
    std::map<std::string, Entry> entries;
};

// Downloaded bundles in a temporary folder, listed in a PlainIndex that the loader uses while
// the shelf lives. A bundle is listed under the key of its asset path ("Scenes/A/B" is
// "assetbundle/scenes/a/b") and holds the entries given.
class BundleShelf {
public:
    BundleShelf() : index(std::make_shared<PlainIndex>()) {
        Zavel::Common::AssetBundle::AssetBundleLoader::SetIndex(index);
    }
    BundleShelf(const BundleShelf&) = delete;
    ~BundleShelf() {
        Zavel::Common::AssetBundle::AssetBundleLoader::UnloadCache();
        Zavel::Common::AssetBundle::AssetBundleLoader::SetIndex(nullptr);
    }

    static std::string KeyOf(const std::string& assetPath) {
        return engine::ToLowerInvariant("AssetBundle/" + assetPath);
    }

    // Lists the bundle and writes its file; returns the file.
    std::filesystem::path Add(const std::string& assetPath,
                              const std::vector<engine::BundleEntry>& contents,
                              std::vector<std::string> dependencyPaths = {}) {
        List(assetPath, std::move(dependencyPaths));
        return Write(assetPath, contents);
    }
    // Writes the file of a listed bundle, as its download does.
    std::filesystem::path Write(const std::string& assetPath,
                                const std::vector<engine::BundleEntry>& contents) {
        const auto file = index->entries.at(KeyOf(assetPath)).file;
        std::filesystem::create_directories(file.parent_path());
        engine::WriteAllBytes(file, engine::WriteBundle(contents));
        return file;
    }
    // Lists the bundle without writing its file, as before its download.
    std::filesystem::path List(const std::string& assetPath,
                               std::vector<std::string> dependencyPaths = {}) {
        Zavel::Common::AssetBundle::AssetBundleIndex::Entry entry;
        entry.hash = "h" + std::to_string(index->entries.size());
        for (const auto& path : dependencyPaths) {
            entry.dependencies.push_back(KeyOf(path));
        }
        entry.file =
            folder.Path() / std::to_string(index->entries.size()) / (entry.hash + ".bundle");
        index->entries[KeyOf(assetPath)] = entry;
        return entry.file;
    }

    // Lists one more asset held by the bundle of `ownerAssetPath`.
    void ListIn(const std::string& assetPath, const std::string& ownerAssetPath) {
        index->entries[KeyOf(assetPath)] = index->entries.at(KeyOf(ownerAssetPath));
    }
    std::filesystem::path Scratch() const { return folder.Path() / "scratch.png"; }

    std::shared_ptr<PlainIndex> index;

private:
    engine::storage_test::TempFolder folder;
};

// A texture of `side` pixels and the sprite cut from it, under `name` (with ".png").
inline std::vector<engine::BundleEntry> SpriteEntries(const std::string& name, int side,
                                                      const std::filesystem::path& scratch) {
    engine::Texture texture(side, side);
    std::vector<std::uint8_t>& pixels = texture.MutablePixels();
    for (std::size_t p = 0; p < pixels.size(); ++p) {
        pixels[p] = static_cast<std::uint8_t>(p * 31 + name.size());
    }
    engine::SavePng(texture, scratch.string());
    engine::SpriteDescription sprite;
    sprite.texture = name;
    const std::string text = engine::FormatSpriteDescription(sprite);
    return {{name, engine::AssetType::Texture, *engine::ReadAllBytes(scratch)},
            {name, engine::AssetType::Sprite, {text.begin(), text.end()}}};
}

// Steps frames until `condition` holds. Bundles open on a worker thread, so the bound is wall
// time, not a number of frames, which a busy machine can run through before the open ends.
inline bool StepUntilLoaded(engine::testing::Harness& h, const std::function<bool()>& condition,
                            double seconds = 20.0) {
    return engine::loopback::WaitUntil(
        [&] {
            h.StepFrames(1);
            return condition();
        },
        seconds);
}

inline engine::BundleEntry TextEntry(std::string name, std::string_view text) {
    return {std::move(name), engine::AssetType::Text, {text.begin(), text.end()}};
}

}  // namespace Zavel::TestSupport
