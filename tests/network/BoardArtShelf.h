#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/sprite_description.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "tests/support/bundle_shelf.h"
#include "tools/boardart/board_art.h"

namespace Zavel::TestSupport {

// The board art the content server holds: content/board/art/art.txt.
inline std::vector<Tools::BoardArt::ArtEntry> BoardArtEntries() {
    const auto list =
        engine::ReadAllText(std::filesystem::path(ZAVEL_LOCALSERVER_FIXTURES).parent_path() /
                            "board" / "art" / "art.txt");
    return Tools::BoardArt::ParseArtList(list.value_or(""));
}

// The board art as the bundles of a device that has made its first download: every deck
// character's blocks, the chests, the bonus blocks, the chain line and the digits.
inline void ShelveBoardArt(BundleShelf& shelf) {
    for (const auto& picture : Tools::BoardArt::MakePictures(BoardArtEntries())) {
        // Packed as the content build packs a picture: its texture and its sprite.
        const std::string name = "Assets/_Zavel/AssetBundle/" + picture->Name() + ".png";
        engine::SavePng(*picture, shelf.Scratch().string());
        engine::SpriteDescription description;
        description.texture = name;
        const std::string text = engine::FormatSpriteDescription(description);
        shelf.Add(picture->Name(),
                  {{name, engine::AssetType::Texture, *engine::ReadAllBytes(shelf.Scratch())},
                   {name, engine::AssetType::Sprite, {text.begin(), text.end()}}});
    }
}

}  // namespace Zavel::TestSupport
