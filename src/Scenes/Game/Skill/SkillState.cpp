/*
 * Turns the skill's state changes into calls on the skill itself: entering a state starts its
 * phase, updates step it and leaving ends it. The preparing state only launches a task.
 */
#include "Scenes/Game/Skill/SkillState.h"

#include "Scenes/Game/Skill/SkillBase.h"

namespace Zavel::Scenes::Game::Skill {

void SkillStatePrepare::StartState(SkillBase& owner) {
    SkillState::StartState(owner);
    owner.StartTask(owner.coSkillPrepare());
}

void SkillStateMove::StartState(SkillBase& owner) {
    // The base call stores the owner in skill, which UpdateState and EndState dereference without
    // a check.
    SkillState::StartState(owner);
    owner.StartSkill();
}

void SkillStateMove::EndState() {
    skill->EndSkill();
}

void SkillStateMove::UpdateState(float dt) {
    skill->UpdateSkill(dt);
}

void SkillStateActive::StartState(SkillBase& owner) {
    SkillState::StartState(owner);
    owner.StartActive();
}

void SkillStateActive::EndState() {
    skill->EndActive();
}

void SkillStateActive::UpdateState(float dt) {
    skill->UpdateActive(dt);
}

}  // namespace Zavel::Scenes::Game::Skill
