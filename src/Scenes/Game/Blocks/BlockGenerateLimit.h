#pragma once

#include <array>
#include <vector>

#include "Scenes/Game/Blocks/BlockGeneratorParam.h"

namespace Zavel::Scenes::Game::Blocks {

// The play's copy of the limits per generation mode and the choice of the mode in force; an
// active skill writes its own entry here, never into the settings.
class BlockGenerateLimit {
public:
    using AddParamType = BlockGeneratorParam::AddParamType;
    using AddLimitInfo = BlockGeneratorParam::AddLimitInfo;

    // Missing entries of the settings count as limits of 0.
    void Init(const BlockGeneratorParam& param, bool isMulti);

    // A big block outranks the bonus game, which outranks a skill's override.
    static AddParamType CurrentType(bool hasBigBlock, bool isBonusGame, bool isSkillOverride);
    const AddLimitInfo& Get(AddParamType type) const {
        return infos[static_cast<std::size_t>(type)];
    }
    // A limited creation is refused once the board holds maxBlockNum blocks besides the Center.
    bool CanCreate(AddParamType type, int activeBlockNum) const {
        return activeBlockNum < Get(type).maxBlockNum + 1;
    }
    void SetSkillReplenishNum(int maxRepenishNum);
    // Blocks the pools prepare: the largest limit in multiplayer play, else the normal one.
    int AllBlockMax() const { return allBlockMax; }

private:
    std::array<AddLimitInfo, BlockGeneratorParam::AddParamTypeCount> infos{};
    int allBlockMax = 0;
};

}  // namespace Zavel::Scenes::Game::Blocks
