#pragma once

#include "engine/effects/effect_renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws the particles of the particle system on its object: each as its sprite (a square of
// the particle's size along the sprite's longer side), in its colour times the tint.
class ParticleSystemRenderer : public EffectRenderer {
public:
    const SpritePtr& GetSprite() const { return sprite; }
    void SetSprite(SpritePtr value);

    void Emit(DrawList& out) const override;

private:
    SpritePtr sprite;
};

}  // namespace engine
