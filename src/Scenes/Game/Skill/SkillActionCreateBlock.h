#pragma once

#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// Brings new character blocks onto the board as the animation ends.
class SkillActionCreateBlock : public SkillActionBase {
public:
    void BeforeEndAction(SkillActionPlay& play) override;
};

}  // namespace Zavel::Scenes::Game::Skill
