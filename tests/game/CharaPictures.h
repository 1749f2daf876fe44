#pragma once

#include "Common/Resource/ResourceCollectLoader.h"
#include "engine/render/texture.h"
#include "engine/render/texture_codec.h"
#include "engine/storage/files.h"
#include "tests/support/bundle_shelf.h"
#include "tools/boardart/board_art.h"

namespace Zavel::Scenes::Game {

// One picture as its downloaded bundle, which the scene's block load reads.
inline void ShelvePicture(TestSupport::BundleShelf& shelf, const engine::Texture& picture) {
    engine::SavePng(picture, shelf.Scratch().string());
    shelf.Add(picture.Name(), {{picture.Name() + ".png", engine::AssetType::Texture,
                                *engine::ReadAllBytes(shelf.Scratch())}});
}

// The placeholder pictures of the stage packs' two characters, as their downloaded bundles
// would leave them in the batch-load cache.
inline void OfferCharaPictures(TestSupport::BundleShelf& shelf) {
    for (const auto& picture : Tools::BoardArt::MakePictures(
             Tools::BoardArt::ParseArtList("chara chara001 A d83a3a\nchara chara002 B 3a6ed8\n"))) {
        Zavel::Common::Resource::ResourceCollectLoader::Instance()->AddObject(picture->Name(),
                                                                              picture);
        ShelvePicture(shelf, *picture);
    }
}

}  // namespace Zavel::Scenes::Game
