#pragma once

#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

// A coin or point block of the bonus game; it chains with bonus blocks of its own type.
class BlockObjectBonus : public BlockObject {
public:
    using BlockObject::Init;
    void Init(const BlockInitParamBonus& initParam, const BlockTypeParam& typeParam);
    bool CheckChain(const BlockObject& other, bool isAnyChain) const override;
    EBonusType BonusType() const { return bonusType; }

private:
    EBonusType bonusType = EBonusType::Coin;
};

}  // namespace Zavel::Scenes::Game::Blocks
