/*
 * Swaps the word sprite on the effect's text renderer and keeps the reference to that renderer
 * right when the effect is cloned.
 */
#include "Scenes/Game/Effect/EffectSkillVemara01.h"

#include "engine/core/clone_map.h"

namespace Zavel::Scenes::Game::Effect {

void EffectSkillVemara01::SetTextTextureIndex(int index) {
    engine::SpriteRenderer* renderer = textSpriteRenderer.Get();
    if (!renderer || index < 0 || index >= TextSpriteNum()) {
        return;
    }
    renderer->SetSprite(textSprites[static_cast<std::size_t>(index)]);
}

void EffectSkillVemara01::OnCloned(const engine::CloneMap& map) {
    EffectAnimator::OnCloned(map);
    // The copied reference goes through the clone map so that SetTextTextureIndex acts on the
    // clone's renderer.
    textSpriteRenderer = map.Remap(textSpriteRenderer);
}

}  // namespace Zavel::Scenes::Game::Effect
