#pragma once

#include <memory>

#include "Scenes/Game/UI/ClearTarget/ClearTargetBoss.h"
#include "Scenes/Game/UI/ClearTarget/ClearTargetScore.h"
#include "Scenes/Game/UI/UIBase.h"
#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Game {
class GameMission;
}

namespace Zavel::Scenes::Game::UI {

// The stage's main target: a target score, a boss gauge or a mid-boss gauge, picked from the
// stage's first challenge, and the animation that marks it cleared.
class UIClearTarget : public UIBase {
public:
    void InitClearTarget(const GameParam& gameParam);
    void SetProgress(const GameMission& mainMission);
    void StartClearAnimation();
    void HideClearAnimation();
    void SetFadeSkill(bool value) override;
    // The boss gauge's world position; (0, 0, 0) for any other form.
    engine::Vec3 BossGaugePos() const { return bossGaugePos; }

protected:
    void init(const GameParam& gameParam) override;
    void updateProc(float) override {}

private:
    // The form in use: the score form, or the boss form made for the stage; none until set.
    ClearTarget::IClearTarget* clearTarget = nullptr;
    std::unique_ptr<ClearTarget::ClearTargetBoss> bossForm;
    engine::Ref<engine::Animator> clearAnimator;
    engine::Ref<engine::Image> clearImageBase;
    engine::Ref<engine::Image> clearTxtImageBase;
    engine::Vec3 bossGaugePos{};
    engine::Ref<engine::SceneObject> scoreObject;
    engine::Ref<engine::SceneObject> bossObject;
    // Both forms' parts are looked up at set-up, so that a template lacking one is found then.
    ClearTarget::ClearTargetScore scoreForm;
    ClearTarget::BossParts bossParts;
};

}  // namespace Zavel::Scenes::Game::UI
