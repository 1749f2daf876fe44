#pragma once

#include <functional>

#include "Scenes/Game/Blocks/BlockEnums.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace Zavel::Scenes::Game::Blocks::BlockTemplates {

// What the game scene's block templates carry beside the board's components: an ordinary
// block gets the children "Base", "Front" and "Scale" with a sprite renderer each, a
// BlockRenderer over them, a sorting group and an animator running the controller "Block"
// (content/animation/block.anim).
void DressBlock(engine::SceneObject& block);
// The Center: one child "Body" with a sprite renderer wearing `body`, a BlockRendererCenter, a
// sorting group and the controller "BlockCenter".
void DressCenter(engine::SceneObject& block, engine::SpritePtr body);
// What the block pool dresses each new block with: DressCenter with `centerBody` for the Center,
// DressBlock for every other kind.
std::function<void(engine::SceneObject&, EBlockType)> MakeDress(engine::SpritePtr centerBody);

// The chain line's object templates, inactive: a point (a textured quad of `pointTexture`,
// 0.3 units across) and a segment (a line 0.12 units wide), each with its own new material.
engine::SceneObject* MakeLinePointTemplate(engine::TexturePtr pointTexture);
engine::SceneObject* MakeLineSegmentTemplate(engine::TexturePtr segmentTexture);

}  // namespace Zavel::Scenes::Game::Blocks::BlockTemplates
