/*
 * Maps EBlockSprite values to three sprite renderers and lists them in info, through which the
 * base class sets colour and alpha. The references come from the constructor and are redirected by
 * OnCloned; Init must follow, because a copy starts with an empty info.
 */
#include "Scenes/Game/Blocks/BlockRenderer.h"

#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockRenderer::Init() {
    info = {{spriteBase, {}}, {spriteFront, {}}, {spriteScale, {}}};
}

engine::SpriteRenderer& BlockRenderer::Renderer(EBlockSprite index) const {
    switch (index) {
        case EBlockSprite::Base:
            return *spriteBase;
        case EBlockSprite::Front:
            return *spriteFront;
        case EBlockSprite::Scale:
            // Scale shares the final return, which gives the function a result on every path.
            break;
    }
    return *spriteScale;
}

void BlockRenderer::SetSprite(EBlockSprite index, engine::SpritePtr sprite) {
    engine::SpriteRenderer& renderer = Renderer(index);
    // The null test must precede the move, which may leave the pointer empty.
    renderer.Owner().SetActive(sprite != nullptr);
    renderer.SetSprite(std::move(sprite));
}

const engine::SpritePtr& BlockRenderer::GetSprite(EBlockSprite index) const {
    return Renderer(index).GetSprite();
}

void BlockRenderer::SetEnable(EBlockSprite index, bool enable) {
    Renderer(index).SetEnabled(enable);
}

void BlockRenderer::SetSortingOrder(EBlockSprite index, int order) {
    Renderer(index).SetSortingOrder(order);
}

void BlockRenderer::OnCloned(const engine::CloneMap& map) {
    spriteBase = map.Remap(spriteBase);
    spriteFront = map.Remap(spriteFront);
    spriteScale = map.Remap(spriteScale);
}

}  // namespace Zavel::Scenes::Game::Blocks
