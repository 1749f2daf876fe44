#pragma once

#include <memory>

#include "Scenes/Game/Skill/SkillSelect.h"
#include "Scenes/Game/Skill/SkillSelectBase.h"

namespace Zavel::Scenes::Game::Skill {

// The strategy of a select kind; SkillSelect::None selects nothing.
std::unique_ptr<SkillSelectBase> MakeSkillSelect(SkillSelect kind);

}  // namespace Zavel::Scenes::Game::Skill
