#include "Scenes/Game/Skill/SkillActionPassiveBase.h"

#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game::Skill {

void SkillActionPassiveBase::Prepare(Blocks::BlockManager&) {
    state = EState::Move;
    timer = 0.0f;
    effectActive = {};
}

void SkillActionPassiveBase::StartActive(SkillActionPlay& play) {
    isActive = true;
    play.DispPassiveStartEffect(skill->SceneCardIndex(), effectActive);
}

// A passive of no time never ends by time; only a forced end stops it.
void SkillActionPassiveBase::UpdateActive(SkillActionPlay& play, float dt) {
    const auto& record = passiveParam();
    if (record.isAlways || !play.IsSkillActiveUpdateTime() || !(record.skillTime > 0.0f)) {
        return;
    }
    timer += dt;
    if (timer > record.skillTime) {
        state = EState::End;
    }
}

void SkillActionPassiveBase::EndActive(SkillActionPlay& play) {
    isActive = false;
    play.DispPassiveEndEffect(skill->SceneCardIndex(), effectActive);
}

void SkillActionPassiveBase::ForceEndActive(SkillActionPlay&) {
    timer = passiveParam().skillTime + 1.0f;
    state = EState::End;
}

// The record's slots are the play's skills; a passive on a character card has no slot there.
int SkillActionPassiveBase::slot(SkillActionPlay& play) const {
    const int index = skill->SceneCardIndex();
    const auto& slots = play.PassiveInfo().ChainParams;
    return index >= 0 && index < static_cast<int>(slots.size()) ? index : -1;
}

}  // namespace Zavel::Scenes::Game::Skill
