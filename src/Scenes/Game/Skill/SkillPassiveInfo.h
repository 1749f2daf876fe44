#pragma once

#include <optional>
#include <vector>

#include "Scenes/Game/Skill/SkillParamBase.h"

namespace Zavel::Scenes::Game::Skill {

struct SkillActionParamPassiveExplosionBuff {
    int AddExplosionSize = 0;
    float ExplosionWaitRate = 0.0f;  // seconds off the explosion wait
};

struct SkillActionParamPassiveChainBuff {
    float ChainDistRate = 1.0f;       // factor on the adjacent distance
    float DeleteIntervalRate = 0.0f;  // seconds off the delete interval
};

struct SkillActionParamPassiveReplenishBonus {
    std::optional<SkillParamBase::ArrayInt> ReplenishBonusSize;
    int ReplenishMainCharaIndexProb = -1;  // percent; -1 for none
};

// The passive skills' parameters that the board reads; entries may be none.
struct SkillPassiveInfo {
    std::vector<std::optional<SkillActionParamPassiveReplenishBonus>> ReplenishBonusParams;
    std::vector<std::optional<SkillActionParamPassiveExplosionBuff>> ExplosionParams;
    std::vector<std::optional<SkillActionParamPassiveChainBuff>> ChainParams;
};

}  // namespace Zavel::Scenes::Game::Skill
