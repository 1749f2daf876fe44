/*
 * Shows a number through a digits component found below the effect and steps it along with the
 * effect. Enabling plays the entry state in place of the base class's replay of the current one.
 */
#include "Scenes/Game/Effect/EffectNumber.h"

#include "Scenes/Game/Effect/EffectNumberEntry.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

void EffectNumber::InitTemplateProperty() {
    EffectAnimator::InitTemplateProperty();
    number = Owner().GetComponentInChildren<Digits>(true);
}

void EffectNumber::UpdateProc(float dt) {
    EffectAnimator::UpdateProc(dt);
    if (Digits* digits = number.Get()) {
        digits->UpdateProc(dt);
    }
}

void EffectNumber::SetNumber(std::int64_t num) {
    if (Digits* digits = number.Get()) {
        digits->SetValue(num, true);
    }
}

void EffectNumber::OnEnable() {
    PlayNumberEntry(GetAnimator());
}

// Without the remap an instance would keep writing to the digits it was copied from.
void EffectNumber::OnCloned(const engine::CloneMap& map) {
    EffectAnimator::OnCloned(map);
    number = map.Remap(number);
}

}  // namespace Zavel::Scenes::Game::Effect
