/*
 * Gathers the renderers afresh on each Init; clearing first keeps a repeated call from listing a
 * renderer twice.
 */
#include "Scenes/Game/Blocks/BlockRendererCenter.h"

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockRendererCenter::Init() {
    info.clear();
    for (engine::SpriteRenderer* renderer :
         Owner().GetComponentsInChildren<engine::SpriteRenderer>()) {
        info.push_back({renderer, {}});
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
