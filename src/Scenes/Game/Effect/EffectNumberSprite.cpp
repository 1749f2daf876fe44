/*
 * Shows a number through sprite digits, steps them with the effect and clamps the effect into the
 * screen by their measured size. The number has to be set before the clamp, which measures the
 * value held at that moment. Enabling plays the entry state in place of the base class's replay.
 */
#include "Scenes/Game/Effect/EffectNumberSprite.h"

#include <algorithm>

#include "Scenes/Game/Effect/EffectNumberEntry.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {
void EffectNumberSprite::InitTemplateProperty() {
    EffectAnimator::InitTemplateProperty();
    number = Owner().GetComponentInChildren<Digits>(true);
}

void EffectNumberSprite::UpdateProc(float dt) {
    EffectAnimator::UpdateProc(dt);
    if (Digits* digits = number.Get()) {
        digits->UpdateProc(dt);
    }
}

void EffectNumberSprite::SetNumber(std::int64_t num) {
    if (Digits* digits = number.Get()) {
        digits->SetValue(num, true);
    }
}

std::int64_t EffectNumberSprite::GetValue() const {
    const Digits* digits = number.Get();
    return digits ? digits->Value() : 0;
}

void EffectNumberSprite::IntoScreen() {
    Digits* digits = number.Get();
    if (!digits) {
        return;
    }
    // Refreshed for the current value before its width and height are read.
    digits->UpdateDisp(digits->Value());
    float w = digits->TextWidth();
    float h = digits->TextHeight();
    if (const engine::SpriteRenderer* size = sizeSpriteRenderer.Get()) {
        const engine::Rect bounds = size->Bounds();
        // Each extent takes the larger of the two: digits 1.5 by 0.5 and a sprite 2 by 0.4 clamp
        // as 2 by 0.5.
        w = std::max(w, bounds.width);
        h = std::max(h, bounds.height);
    }
    intoScreenPosTrans(w / 2, h / 2);
}

void EffectNumberSprite::OnEnable() {
    PlayNumberEntry(GetAnimator());
}

void EffectNumberSprite::OnCloned(const engine::CloneMap& map) {
    EffectAnimator::OnCloned(map);
    number = map.Remap(number);
    sizeSpriteRenderer = map.Remap(sizeSpriteRenderer);
}

}  // namespace Zavel::Scenes::Game::Effect
