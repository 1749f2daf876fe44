/*
 * Builds a bomb picture's asset name from its image id and asks the bundle loader for the sprite
 * under that name. The functions are static and keep no state; the result reaches the caller
 * through the callback.
 */
#pragma once

#include <string>
#include <string_view>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "engine/render/sprite.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game::Bomb {

// The file names of the bomb pictures, and their load from the downloaded bundles.
class BombLoader {
public:
    static constexpr std::string_view rootPath = "Scenes/Game/Bomb/";
    // The id fills both places: id 7 gives Scenes/Game/Bomb/7/bom_block_7_v00.
    static constexpr std::string_view bombBaseName = "Scenes/Game/Bomb/{0}/bom_block_{0}_v00";

    static std::string GetBombBaseName(const std::string& imageId) {
        return engine::Format(bombBaseName, imageId);
    }
    static void LoadBombBase(
        const std::string& imageId, Zavel::Common::Utility::LoadChecker* checker,
        Zavel::Common::AssetBundle::AssetBundleLoader::Callback<engine::Sprite> cb) {
        Zavel::Common::AssetBundle::AssetBundleLoader::LoadAsync<engine::Sprite>(
            GetBombBaseName(imageId), checker, std::move(cb));
    }
};

}  // namespace Zavel::Scenes::Game::Bomb
