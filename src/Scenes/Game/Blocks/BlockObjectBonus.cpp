/*
 * Sets up a bonus block and decides its chains, from the common checks down to an equal bonus
 * type.
 */
#include "Scenes/Game/Blocks/BlockObjectBonus.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockObjectBonus::Init(const BlockInitParamBonus& initParam, const BlockTypeParam& typeParam) {
    InitSize();
    BlockObject::Init(initParam, typeParam);
    bonusType = initParam.BonusType();
}

bool BlockObjectBonus::CheckChain(const BlockObject& other, bool isAnyChain) const {
    if (!checkChainCommon(other) || other.IsBlockType(EBlockType::Bomb)) {
        return false;
    }
    // Asked before isAnyChain, so the center block's own rule decides even when any chain is
    // allowed.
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
    // A block of another class gives null here and so does not chain.
    const auto* bonus = dynamic_cast<const BlockObjectBonus*>(&other);
    return bonus && bonus->BonusType() == bonusType;
}

}  // namespace Zavel::Scenes::Game::Blocks
