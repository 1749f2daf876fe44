#pragma once

#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

// The character the current touch chains with; -1 while no character is touched.
class BlockTouchInfo {
public:
    void Init() { charaIndex = -1; }
    void SetTouchCharaIndex(int index) { charaIndex = index; }
    int TouchCharaIndex() const { return charaIndex; }
    bool IsTouchSelectBlock(const BlockObject& block) const {
        return block.CharaIndex() != -1 && block.CheckChainCharaIndex(charaIndex);
    }

private:
    int charaIndex = -1;
};

}  // namespace Zavel::Scenes::Game::Blocks
