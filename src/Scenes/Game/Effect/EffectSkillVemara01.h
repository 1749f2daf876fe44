#pragma once

#include <vector>

#include "Scenes/Game/Effect/EffectKinds.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::Effect {

// One character's skill word over each block it selects: the skill shows its words in turn,
// one per effect, and ends them with the animator trigger "End".
class EffectSkillVemara01 : public EffectAnimator {
public:
    // Template data: the renderer that shows the word and the words.
    void SetTextSprites(engine::SpriteRenderer* renderer, std::vector<engine::SpritePtr> sprites) {
        textSpriteRenderer = renderer;
        textSprites = std::move(sprites);
    }

    int TextSpriteNum() const { return static_cast<int>(textSprites.size()); }
    // Nothing for an index outside the words or without a renderer.
    void SetTextTextureIndex(int index);
    engine::SpriteRenderer* TextSpriteRenderer() const { return textSpriteRenderer.Get(); }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::SpriteRenderer> textSpriteRenderer;
    std::vector<engine::SpritePtr> textSprites;
};

}  // namespace Zavel::Scenes::Game::Effect
