#pragma once

#include "Common/UIComponents/UIDigitFixNumber/UIDigitFixNumberImageInt.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/animator.h"

namespace Zavel::Scenes::Game::UI {

// The chain count, shown while the combo timer runs and out of a skill.
class UICombo : public UIBase {
public:
    void SetCombo(int combo, float remainingTime);
    // The bounce waits for a step with the animator active.
    void PlayAnime() { isPlayAnime = true; }
    void SetSkill(bool value) override;
    void SetSkillEndMovie() override { show(baseObject, lastCombo > 0); }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float dt) override;

private:
    engine::Ref<Zavel::Common::UIComponents::UIDigitFixNumber::UIDigitFixNumberImageInt> fixNumber;
    engine::Ref<engine::Animator> animator;
    bool isPlayAnime = false;
    int lastCombo = 0;
};

}  // namespace Zavel::Scenes::Game::UI
