/*
 * Drives one particle ripple, found and hidden in init, that Show and Hide switch on and off.
 * isVisible records what was asked for, not what is drawn: fever and the skill fade hide the
 * object but leave the flag, so it comes back when they end.
 */
#include "Scenes/Game/UI/UIClearCircle.h"

#include "Scenes/Game/GameSortingOrder.h"
#include "engine/effects/effect_renderer.h"
#include "engine/effects/particle_system.h"

namespace Zavel::Scenes::Game::UI {

void UIClearCircle::init(const GameParam&) {
    clearCircle = child("circle_ripple");
    if (auto* renderer = part<engine::EffectRenderer>("circle_ripple")) {
        renderer->SetSortingOrder(
            static_cast<int>(GameSortingOrder::UIForegroundParticleClearCircle));
    }
    // The result is dropped because SetPause fetches the component again from the object; the call
    // serves for the lookup alone.
    part<engine::ParticleSystem>("circle_ripple");
    show(clearCircle, false);
    isVisible = false;
}

void UIClearCircle::Show() {
    show(clearCircle, true);
    isVisible = true;
}

void UIClearCircle::Hide() {
    show(clearCircle, false);
    isVisible = false;
}

void UIClearCircle::SetPause(bool value) {
    UIBase::SetPause(value);
    engine::SceneObject* o = clearCircle.Get();
    if (auto* particles = o ? o->GetComponent<engine::ParticleSystem>() : nullptr) {
        if (value) {
            particles->Pause();
        } else {
            particles->Play();
        }
    }
}

void UIClearCircle::SetFever(bool value) {
    UIBase::SetFever(value);
    if (isVisible) {
        show(clearCircle, !value);
    }
}

void UIClearCircle::SetFadeSkill(bool value) {
    if (isVisible) {
        show(clearCircle, !value);
    }
}

}  // namespace Zavel::Scenes::Game::UI
