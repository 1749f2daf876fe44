#pragma once

#include <optional>
#include <vector>

#include "Scenes/Game/Blocks/BlockGeneratorParam.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game::Blocks {

// The props' first-fill bonuses: a size spread over every planned block, and per-character sizes.
struct FirstReplenishAbilityBonus {
    int allSizeBonus = 0;
    std::vector<int> charaSizeBonus;
};

// The first fill's plan: which character and size each opening block gets, shuffled once.
class BlockFirstReplenish {
public:
    using PassiveBonusParams =
        std::vector<std::optional<Skill::SkillActionParamPassiveReplenishBonus>>;

    // charaExplosionSize caps every planned size one below the explosion.
    void Init(const BlockGeneratorParam& param, int charaExplosionSize,
              const FirstReplenishAbilityBonus& abilities, int maxBlockNum, int blockCharaNum);
    // False past the plan's end; the size carries one draw of every passive refill bonus.
    bool GetInfo(int infoIndex, int& charaIndex, int& size) const;
    void SetPassiveReplenishBonusParams(PassiveBonusParams params) {
        passiveReplenishBonusParams = std::move(params);
    }
    const std::vector<BlockGeneratorParam::FirstReplenishInfo>& Info() const { return info; }
    int Count() const { return static_cast<int>(info.size()); }

private:
    void addAllSizeBonus(int bonus, int cap);
    void addCharaSizeBonus(const std::vector<int>& bonus, int cap, int blockCharaNum);

    std::vector<BlockGeneratorParam::FirstReplenishInfo> info;
    PassiveBonusParams passiveReplenishBonusParams;
};

// One draw of every passive refill bonus that has a table, summed.
int DrawPassiveReplenishBonus(const BlockFirstReplenish::PassiveBonusParams& params);

}  // namespace Zavel::Scenes::Game::Blocks
