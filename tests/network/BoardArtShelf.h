#pragma once

#include <filesystem>
#include <vector>

#include "engine/storage/files.h"
#include "tests/game/CharaPictures.h"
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
        Zavel::Scenes::Game::ShelvePicture(shelf, *picture);
    }
}

}  // namespace Zavel::TestSupport
