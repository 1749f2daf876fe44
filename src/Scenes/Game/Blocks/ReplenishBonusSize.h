#pragma once

#include <optional>

#include "Scenes/Game/Skill/SkillParamBase.h"

namespace Zavel::Scenes::Game::Blocks {

// Extra size a skill adds to the blocks a refill brings, drawn once per refill; none when the
// deletion carries no such bonus.
using ReplenishBonusSize = std::optional<Skill::SkillParamBase::ArrayInt>;

}  // namespace Zavel::Scenes::Game::Blocks
