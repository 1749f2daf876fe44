#pragma once

#include "Scenes/Game/Effect/EffectObject.h"
#include "engine/render/sprite_mask.h"

namespace Zavel::Scenes::Game::Effect {

// An overlay cut by a sprite mask that follows its target's rotation and scale (the big block's).
class EffectMask : public EffectObject {
public:
    void InitTemplateProperty() override;
    void SetMaskSprite(engine::SpritePtr sprite);
    engine::SpriteMask* Mask() const { return spriteMask.Get(); }
    void UpdateProc(float dt) override;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::SpriteMask> spriteMask;
};

}  // namespace Zavel::Scenes::Game::Effect
