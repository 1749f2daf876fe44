#pragma once

#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// Fills the character card's skill gauge by a share as the animation ends.
class SkillActionInstantBonus : public SkillActionBase {
public:
    void AnimationEndAction(SkillActionPlay& play) override;
};

}  // namespace Zavel::Scenes::Game::Skill
