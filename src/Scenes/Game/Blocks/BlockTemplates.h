#pragma once

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks::BlockTemplates {

// What the game scene's block templates carry beside the board's components: an ordinary
// block gets the children "Base", "Front" and "Scale" with a sprite renderer each, a
// BlockRenderer over them, a sorting group and an animator running the controller "Block"
// (content/animation/block.anim).
void DressBlock(engine::SceneObject& block);
// The Center: one child "Body" with a sprite renderer, a BlockRendererCenter, a sorting group
// and the controller "BlockCenter".
void DressCenter(engine::SceneObject& block);

}  // namespace Zavel::Scenes::Game::Blocks::BlockTemplates
