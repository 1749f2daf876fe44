#pragma once

#include <limits>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Skill/SkillActionBase.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/Skill/SkillTimeAction/SkillTimeActionManager.h"

namespace Zavel::Scenes::Game::Skill {

// An action that changes the rules of the play for a while: its timed sequence runs through the
// move and the Active state, during Active only while the play lets a timed skill's time run.
template <class Base>
class SkillActionTimed : public Base {
public:
    void UpdateAction(SkillActionPlay& play, float dt) override {
        skillTimeActionManager.UpdateTime(play, dt);
    }
    void UpdateActive(SkillActionPlay& play, float dt) override {
        if (play.IsSkillActiveUpdateTime()) {
            skillTimeActionManager.UpdateTime(play, dt);
        }
    }
    void ForceEndActive(SkillActionPlay& play) override { skillTimeActionManager.ForceEnd(play); }
    SkillActionBase::State GetNextState() const override { return SkillActionBase::State::Active; }
    bool IsEndActive() const override { return skillTimeActionManager.IsEndTimeAction(); }
    void SetPause(bool pause) override { skillTimeActionManager.SetPause(pause); }

    const SkillTimeAction::SkillTimeActionManager& TimeAction() const {
        return skillTimeActionManager;
    }

protected:
    // Main time `skillTime`; the end of the main phase calls endMainAction.
    void initTimed(float skillTime, float blockVanishDistance) {
        skillTimeActionManager.Init(*this->skill, skillTime);
        skillTimeActionManager.SetEndMainCallback(
            [this](SkillActionPlay& play) { endMainAction(play); });
        blockVanishDistanceSqr = blockVanishDistance * blockVanishDistance;
    }
    void startTimed() {
        skillTimeActionManager.Reset();
        skillTimeActionManager.StartSkillTimeAction();
    }
    virtual void endMainAction(SkillActionPlay& play) = 0;
    // The board's rules return while the end wait still runs; the Center's place, from which
    // the far blocks are measured.
    engine::Vec2 restoreRules(SkillActionPlay& play) const {
        play.ActiveInfo().SetDefault();
        play.SkillActiveInfoChanged();
        const Blocks::BlockObject* center = play.Board().CenterBlock();
        return center ? center->Pos() : engine::Vec2{};
    }
    // Farther from the Center than the vanish distance; exactly at it is near.
    bool isFar(const Blocks::BlockObject& block, engine::Vec2 center) const {
        const engine::Vec2 d = block.Pos() - center;
        return d.x * d.x + d.y * d.y > blockVanishDistanceSqr;
    }

    SkillTimeAction::SkillTimeActionManager skillTimeActionManager;
    float blockVanishDistanceSqr = std::numeric_limits<float>::max();
};

}  // namespace Zavel::Scenes::Game::Skill
