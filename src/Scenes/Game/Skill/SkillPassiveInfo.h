#pragma once

#include <optional>
#include <vector>

namespace Zavel::Scenes::Game::Skill {

struct SkillActionParamPassiveExplosionBuff {
    int AddExplosionSize = 0;
    float ExplosionWaitRate = 0.0f;  // seconds off the explosion wait
};

struct SkillActionParamPassiveChainBuff {
    float ChainDistRate = 1.0f;       // factor on the adjacent distance
    float DeleteIntervalRate = 0.0f;  // seconds off the delete interval
};

// The passive skills' parameters that the board reads; entries may be none.
struct SkillPassiveInfo {
    std::vector<std::optional<SkillActionParamPassiveExplosionBuff>> ExplosionParams;
    std::vector<std::optional<SkillActionParamPassiveChainBuff>> ChainParams;
};

}  // namespace Zavel::Scenes::Game::Skill
