#pragma once

#include "Scenes/Game/Skill/ManagedSkill.h"

namespace Zavel::Scenes::Game::Skill {

// A skill's selection and action as its main procedure drives them through one use.
class SkillProcSteps {
public:
    virtual ~SkillProcSteps() = default;

    virtual bool IsAlways() const = 0;
    virtual bool IsAddGauge() const = 0;
    virtual void SetPause(bool pause) = 0;
    virtual void Final() = 0;
    virtual void SkillAnimationEvent(int index) = 0;

    // The selection's, then the action's start of a move.
    virtual void Prepare() = 0;
    virtual void UpdateAction(float dt) = 0;
    virtual void MovieEndAction() = 0;
    // Every frame while the animation plays.
    virtual void Select() = 0;
    // The selection's last pick, then the action's, once the animation has stopped.
    virtual void AnimationEnd() = 0;
    virtual void BeforeEndAction() = 0;
    virtual void EndAction() = 0;
    // Wait for board actions, Active for timed and passive ones.
    virtual ManagedSkill::State GetNextState() const = 0;

    virtual void StartActive() = 0;
    virtual void UpdateActive(float dt) = 0;
    virtual bool IsEndActive() const = 0;
    virtual void EndActive() = 0;
    virtual void ForceEndActive() = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
