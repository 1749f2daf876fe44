#pragma once

#include <optional>
#include <vector>

#include "Scenes/Game/Skill/SkillActionParamPassive.h"

namespace Zavel::Scenes::Game::Skill {

// The passive skills' parameters that the board reads; entries may be none.
struct SkillPassiveInfo {
    std::vector<std::optional<SkillActionParamPassiveReplenishBonus>> ReplenishBonusParams;
    std::vector<std::optional<SkillActionParamPassiveExplosionBuff>> ExplosionParams;
    std::vector<std::optional<SkillActionParamPassiveChainBuff>> ChainParams;
};

}  // namespace Zavel::Scenes::Game::Skill
