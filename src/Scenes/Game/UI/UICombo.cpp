/*
 * Shows the chain count and plays its bounce. SetCombo stores the count, which SetSkill reads to
 * decide whether to show it again after a skill.
 */
#include "Scenes/Game/UI/UICombo.h"

namespace Zavel::Scenes::Game::UI {

void UICombo::init(const GameParam&) {
    fixNumber =
        part<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageInt>("Number");
    animator = part<engine::Animator>("");
    show(baseObject, false);
    isPlayAnime = false;
}

void UICombo::SetCombo(int combo, float remainingTime) {
    lastCombo = combo;
    show(baseObject, remainingTime > 0);
    fixNumber->SetValue(combo);
    fixNumber->UpdateDisp(combo);
}

void UICombo::SetSkill(bool value) {
    UIBase::SetSkill(value);
    show(baseObject, !value && lastCombo > 0);
}

void UICombo::updateProc(float) {
    engine::Animator* a = animator.Get();
    // The request stays pending while the animator is inactive; several requests before a step
    // give one bounce.
    if (isPlayAnime && a && a->IsActiveAndEnabled()) {
        a->Play("ComboBounce", 0, 0);
        isPlayAnime = false;
    }
}

}  // namespace Zavel::Scenes::Game::UI
