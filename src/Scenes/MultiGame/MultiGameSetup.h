#pragma once

#include <cstdint>

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameSceneCurrencyIcons.h"
#include "Scenes/Game/GameSceneData.h"

namespace Zavel::Common::Resource {
class ResourceCollectLoader;
}
namespace Zavel::Scenes::Game::UI {
class MultiParam;
}

namespace Zavel::Scenes::MultiGame {

class ToMultiGameSceneDataPack;

// How a room's data pack becomes the play: one character per member, the player's first and the
// others after in room order, the main skill's characters, and the big block's character last.
namespace MultiGameSetup {

using PictureLoader = Zavel::Common::Resource::ResourceCollectLoader;

// Throws std::invalid_argument for a room the play cannot be built from: none, one of more than
// four, or one without the player.
Game::GameSceneData InitGameSceneData(const ToMultiGameSceneDataPack& pack,
                                      std::int32_t selfUserNo);
// The team panel's players by user number, each with its block picture, the big block's
// picture, and the room order, which the panel and the big block's turns follow.
Game::UI::MultiParam CreateMultiParam(const ToMultiGameSceneDataPack& pack,
                                      const Game::GameSceneData& sceneData,
                                      const Game::Blocks::BlockTextureManager* textures);
Game::GameParam CreateGameParam(const ToMultiGameSceneDataPack& pack,
                                const Game::GameSceneData& sceneData,
                                Game::GameParam::BlockTextureManagerPtr blockTextureManager,
                                const PictureLoader* pictures,
                                const Game::GameSceneCurrencyIcons::Copies& icons = {});

}  // namespace MultiGameSetup

}  // namespace Zavel::Scenes::MultiGame
