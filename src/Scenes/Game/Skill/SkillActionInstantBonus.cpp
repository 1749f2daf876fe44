/*
 * Adds the record's gauge bonus at index 0 when the animation ends; zero or negative values add
 * nothing.
 */
#include "Scenes/Game/Skill/SkillActionInstantBonus.h"

namespace Zavel::Scenes::Game::Skill {

void SkillActionInstantBonus::AnimationEndAction(SkillActionPlay& play) {
    const int bonus = record<SkillActionParamInstantBonus>().bonusSkillGauge;
    if (bonus > 0) {
        play.AddSkillGaugeRate(0, static_cast<float>(bonus));
    }
}

}  // namespace Zavel::Scenes::Game::Skill
