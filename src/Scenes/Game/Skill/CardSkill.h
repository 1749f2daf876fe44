#pragma once

#include "Scenes/Game/Skill/MainSkillParam.h"

namespace Zavel::Scenes::Game::Skill {

class SkillAnimationBase;

// The skill a card of the deck brings to a play: its record at the card's level and its
// animation (may be absent).
struct CardSkill {
    MainSkillParam::SkillGameParam param;
    const SkillAnimationBase* animation = nullptr;
};

}  // namespace Zavel::Scenes::Game::Skill
