#pragma once

namespace Zavel::Scenes::Game::Skill {

class SkillBase;

// The object of one skill state: entered, stepped while current, left.
class SkillState {
public:
    virtual ~SkillState() = default;
    virtual void StartState(SkillBase& owner) { skill = &owner; }
    virtual void EndState() = 0;
    virtual void UpdateState(float dt) = 0;

protected:
    SkillBase* skill = nullptr;
};

// The cut-in runs: the skill's movie is prepared, then the skill waits for its move.
class SkillStatePrepare : public SkillState {
public:
    void StartState(SkillBase& owner) override;
    void EndState() override {}
    void UpdateState(float) override {}
};

class SkillStateMove : public SkillState {
public:
    void StartState(SkillBase& owner) override;
    void EndState() override;
    void UpdateState(float dt) override;
};

class SkillStateActive : public SkillState {
public:
    void StartState(SkillBase& owner) override;
    void EndState() override;
    void UpdateState(float dt) override;
};

}  // namespace Zavel::Scenes::Game::Skill
