#pragma once

namespace Zavel::Scenes::Game::Skill {

class SkillGauge;

// What the skill manager needs of one skill of the play.
class ManagedSkill {
public:
    enum class State : int { Wait = 0, Prepare = 1, MoveWait = 2, Move = 3, Active = 4 };

    virtual ~ManagedSkill() = default;

    virtual void Final() = 0;
    virtual void UpdateState(float dt) = 0;
    virtual void SetPause(bool pause) = 0;
    virtual State CurrentState() const = 0;
    virtual void SetState(State state) = 0;
    virtual void StartSkillMove() = 0;
    virtual void ForceEndActive() = 0;
    virtual bool IsAlwaysSkill() const = 0;
    // Not spent, and for a passive action not while it is in force.
    virtual bool IsAddGauge() const = 0;
    virtual bool IsNotUse() const = 0;
    virtual void SetNotUse(bool notUse) = 0;
    virtual SkillGauge& Gauge() = 0;
    virtual const SkillGauge& Gauge() const = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
