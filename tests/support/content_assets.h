/*
 * Reads a real picture or clip from the content tree and puts its bytes on a BundleShelf, so that
 * a test loads them as it would any listed bundle. The entry names carry the full asset path and
 * extension, while the shelf key is made from the short path alone.
 */
#pragma once

// Pictures and clips of the content tree, shelved as their downloaded bundles hold them.
#include <filesystem>
#include <string>

#include "engine/assets/sprite_description.h"
#include "engine/storage/files.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::TestSupport {

// The tree is found beside the fixtures folder: "Scenes/A" with ".png" gives
// assetbundle/Scenes/A.png there, with its case kept.
inline std::filesystem::path ContentAssetFile(const std::string& assetPath, const char* extension) {
    return std::filesystem::path(ZAVEL_LOCALSERVER_FIXTURES).parent_path() / "assetbundle" /
           (assetPath + extension);
}

// The .png must exist, as its bytes are taken straight from the read. Texture and sprite share one
// name and differ in type.
inline void ShelveContentPicture(BundleShelf& shelf, const std::string& assetPath) {
    const std::string name = "Assets/_Zavel/AssetBundle/" + assetPath + ".png";
    engine::SpriteDescription description;
    description.texture = name;
    const std::string text = engine::FormatSpriteDescription(description);
    shelf.Add(assetPath, {{name, engine::AssetType::Texture,
                           *engine::ReadAllBytes(ContentAssetFile(assetPath, ".png"))},
                          {name, engine::AssetType::Sprite, {text.begin(), text.end()}}});
}

// A clip is a single entry, with no description beside it.
inline void ShelveContentClip(BundleShelf& shelf, const std::string& assetPath) {
    shelf.Add(assetPath, {{"Assets/_Zavel/AssetBundle/" + assetPath + ".anim",
                           engine::AssetType::AnimationClip,
                           *engine::ReadAllBytes(ContentAssetFile(assetPath, ".anim"))}});
}

}  // namespace Zavel::TestSupport
