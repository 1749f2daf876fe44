#pragma once

#include <memory>

#include "Scenes/Game/Skill/SkillAction.h"
#include "Scenes/Game/Skill/SkillActionBase.h"

namespace Zavel::Scenes::Game::Skill {

// The action of an action kind; null for a kind this build has no action for, which the caller
// refuses.
std::unique_ptr<SkillActionBase> MakeSkillAction(SkillAction kind);

}  // namespace Zavel::Scenes::Game::Skill
