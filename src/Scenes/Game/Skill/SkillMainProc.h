#pragma once

#include <memory>

#include "Scenes/Game/Skill/SkillBase.h"
#include "Scenes/Game/Skill/SkillProcSteps.h"

namespace Zavel::Scenes::Game::Skill {

// The one concrete skill: drives its selection and action through the movie, the animation
// and the end wait of each use, and through the lasting effect of timed and passive actions.
class SkillMainProc : public SkillBase {
public:
    void SetSteps(std::unique_ptr<SkillProcSteps> procSteps) { steps = std::move(procSteps); }

    bool IsAlways() const override { return steps->IsAlways(); }
    void SetPause(bool pause) override;
    // An always-on action goes straight to its next state: no cut-in, movie or gauge reset.
    bool StartAlwaysSkill();
    bool IsAddGauge() const override { return !IsNotUse() && steps->IsAddGauge(); }
    void FinalSkill() override { steps->Final(); }
    void StartSkill() override;
    void EndSkill() override;
    void UpdateSkill(float dt) override;
    void StartActive() override { steps->StartActive(); }
    void EndActive() override { steps->EndActive(); }
    void ForceEndActive() override { steps->ForceEndActive(); }
    void UpdateActive(float dt) override;
    void SkillAnimationEvent(int index) override { steps->SkillAnimationEvent(index); }

private:
    void changeSkillBlockSortingOrder();
    void resetSkillBlockSortingOrder();

    std::unique_ptr<SkillProcSteps> steps;
    StateFunc<> skillMovieWaitFunc;
    StateFunc<> waitFunc;
    StateFunc<> procfunc;
};

}  // namespace Zavel::Scenes::Game::Skill
