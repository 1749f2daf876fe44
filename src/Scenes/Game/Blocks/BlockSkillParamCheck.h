#pragma once

#include "Scenes/Game/Blocks/BlockSkillParam.h"

namespace Zavel::Scenes::Game::Blocks {

// Skill data naming a character the play lacks would chain into an index no block has: such
// entries are dropped, with one error report for the character. Returns the cleaned record.
BlockSkillParam DropAbsentCharas(const BlockSkillParam& param, int charaIndex, int charaNum);

}  // namespace Zavel::Scenes::Game::Blocks
