/*
 * Fills a fixed table with the settings' limits, works out from it how many blocks to prepare, and
 * picks the entry in force from three flags. A later SetSkillReplenishNum rewrites one entry and
 * leaves the prepared number as it was.
 */
#include "Scenes/Game/Blocks/BlockGenerateLimit.h"

#include <algorithm>

namespace Zavel::Scenes::Game::Blocks {

void BlockGenerateLimit::Init(const BlockGeneratorParam& param, bool isMulti) {
    infos.fill(AddLimitInfo{});
    const auto& source = param.AddLimitInfos();
    // The shorter length bounds the copy: surplus settings are cut off, and entries without a
    // setting keep the reset values.
    std::copy_n(source.begin(), std::min(source.size(), infos.size()), infos.begin());
    allBlockMax = Get(AddParamType::Normal).maxBlockNum;
    if (isMulti) {
        for (const auto& info : infos) {
            allBlockMax = std::max(allBlockMax, info.maxBlockNum);
        }
    }
}

BlockGenerateLimit::AddParamType BlockGenerateLimit::CurrentType(bool hasBigBlock, bool isBonusGame,
                                                                 bool isSkillOverride) {
    if (hasBigBlock) {
        return AddParamType::BigBlock;
    }
    if (isBonusGame) {
        return AddParamType::Bonus;
    }
    return isSkillOverride ? AddParamType::SkillActionReplenish : AddParamType::Normal;
}

void BlockGenerateLimit::SetSkillReplenishNum(int maxRepenishNum) {
    auto& info = infos[static_cast<std::size_t>(AddParamType::SkillActionReplenish)];
    // Ceiling and lower number become equal, so both follow the skill's number.
    info.maxBlockNum = maxRepenishNum;
    info.lowerNum = maxRepenishNum;
}

}  // namespace Zavel::Scenes::Game::Blocks
