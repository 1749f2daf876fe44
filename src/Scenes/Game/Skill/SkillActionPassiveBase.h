#pragma once

#include "Scenes/Game/Skill/SkillActionBase.h"
#include "Scenes/Game/Skill/SkillActionParamPassive.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Skill {

// A scene card's passive: while Active it keeps its record in the passive-skill record, which
// the board and the play read. Always on from the end of the start countdown, or for its own
// time of skill-active seconds; a running passive does not charge.
class SkillActionPassiveBase : public SkillActionBase {
public:
    enum class EState { Move = 0, End = 1 };

    bool IsAlways() const override { return passiveParam().isAlways; }
    void Prepare(Blocks::BlockManager& blockManager) override;
    void StartActive(SkillActionPlay& play) override;
    void UpdateActive(SkillActionPlay& play, float dt) override;
    void EndActive(SkillActionPlay& play) override;
    void ForceEndActive(SkillActionPlay& play) override;
    State GetNextState() const override { return State::Active; }
    bool IsEndActive() const override { return state == EState::End; }
    bool IsAddGauge() const override { return !isActive; }

protected:
    const SkillActionParamPassiveBase& passiveParam() const {
        return record<SkillActionParamPassiveBase>();
    }
    // The scene card's slot of the passive-skill record; -1 when the owner has none there.
    int slot(SkillActionPlay& play) const;

private:
    EState state = EState::Move;
    float timer = 0.0f;
    bool isActive = false;
    engine::Ref<Effect::EffectObject> effectActive;
};

}  // namespace Zavel::Scenes::Game::Skill
