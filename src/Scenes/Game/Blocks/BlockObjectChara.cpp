/*
 * Decides which blocks a character block can chain with and keeps a table of how much of its size
 * came from each character. The table is sized once in CreateInit and indexed by character; size
 * changes go through methods that update it before passing the size to the base. Chaining starts
 * from the common checks, lets the Center decide for itself, then compares characters, including
 * extra ones granted by skill parameters.
 */
#include "Scenes/Game/Blocks/BlockObjectChara.h"

#include <algorithm>

namespace Zavel::Scenes::Game::Blocks {

void BlockObjectChara::CreateInit(int charaNum) {
    // A negative count gives an empty table, and the bounds checks on the own index then skip the
    // share.
    sizeCharas.assign(static_cast<std::size_t>(std::max(charaNum, 0)), 0);
    BlockObject::CreateInit(charaNum);
}

void BlockObjectChara::Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    // Set before the base Init, so that a virtual call from there, such as CharaIndex, sees the
    // new parameters. If they are of another kind the cast gives null and CharaIndex returns -1.
    initCharaParam = dynamic_cast<const BlockInitParamChara*>(&initParam);
    BlockObject::Init(initParam, typeParam);
}

bool BlockObjectChara::CheckChain(const BlockObject& other, bool isAnyChain) const {
    if (!checkChainCommon(other) || IsBlockType(EBlockType::Bomb) ||
        other.IsBlockType(EBlockType::Bomb)) {
        return false;
    }
    // Asked before isAnyChain, so even a chain of any character cannot pass through a Center that
    // is not connectable. The Center calls back CheckChainCharaIndex, not CheckChain, so the two
    // do not recurse.
    if (other.IsBlockType(EBlockType::Center)) {
        return other.CheckChain(*this, isAnyChain);
    }
    if (isAnyChain) {
        return true;
    }
    const auto touch = other.TypeParam().Touch();
    if (touch == BlockTypeParam::ETouch::None || touch == BlockTypeParam::ETouch::NoSelect) {
        return false;
    }
    return CheckChainCharaIndex(other.CharaIndex());
}

// Only this block's extra list is searched, so the answer can differ by direction: character 2
// with extra 5 accepts 5, while character 5 without extras refuses 2.
bool BlockObjectChara::CheckChainCharaIndex(int checkCharaIndex) const {
    if (checkCharaIndex == CharaIndex()) {
        return true;
    }
    if (!initCharaParam) {
        return false;
    }
    const auto& extra = initCharaParam->GetBlockSkillParam().ChainCharaIndexArray();
    return std::find(extra.begin(), extra.end(), checkCharaIndex) != extra.end();
}

void BlockObjectChara::ResetSizeCharas(int size) {
    std::fill(sizeCharas.begin(), sizeCharas.end(), 0);
    const int own = CharaIndex();
    if (own >= 0 && own < static_cast<int>(sizeCharas.size())) {
        sizeCharas[static_cast<std::size_t>(own)] = size;
    }
}

bool BlockObjectChara::addSize(int add, bool isDisp, bool scaleWait) {
    // The share grows by the whole gain even when the size is capped.
    const int own = CharaIndex();
    if (own >= 0 && own < static_cast<int>(sizeCharas.size())) {
        sizeCharas[static_cast<std::size_t>(own)] += add;
    }
    return BlockObject::addSize(add, isDisp, scaleWait);
}

bool BlockObjectChara::SetSizeReplenish(int size) {
    ResetSizeCharas(size);
    return SetSize(size, EDispSize::None, false);
}

bool BlockObjectChara::SetSizeChain(int size, const std::vector<int>& shares) {
    const std::size_t n = std::min(shares.size(), sizeCharas.size());
    // Shares replace the old ones, they are not added. If the two lengths differ only the common
    // part is copied: 3 shares into a table of 5 leave the last two entries as they were.
    std::copy_n(shares.begin(), n, sizeCharas.begin());
    return SetSize(size, EDispSize::Set, true);
}

bool BlockObjectChara::ChangeSizeSkill(int size, bool scaleWait) {
    // A size set by a skill counts wholly as the block's own, so earlier shares from other
    // characters are dropped.
    ResetSizeCharas(size);
    DispChangeEffect(GameSortingOrder::InvalidOrder);
    return SetSize(size, EDispSize::None, scaleWait);
}

// Needs character parameters to be present. The skill's id wins when it has one; otherwise the
// block's own id is used.
const std::string& BlockObjectChara::DeleteCharaId() const {
    const auto& id = initCharaParam->GetBlockSkillParam().DeleteCharaId();
    return id ? *id : initCharaParam->CharaId();
}

bool BlockObjectChara::IsEnableVoice() const {
    return !IsMidBoss() && DeleteCharaId() == CharaId();
}

float BlockObjectChara::getAdjacentDistance(const BlockObject& other) const {
    const float sum = BlockObject::getAdjacentDistance(other);
    // The correction applies only when both blocks carry the flag: a distance of 10 with a factor
    // of 1.2 becomes 12.
    if (TestFlag(EFlags::AdjacentCenter) && other.TestFlag(EFlags::AdjacentCenter)) {
        return sum * initCharaParam->GetBlockBaseParam().AdjacentCenterDistanceCorrect();
    }
    return sum;
}

}  // namespace Zavel::Scenes::Game::Blocks
