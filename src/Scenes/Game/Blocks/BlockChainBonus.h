#pragma once

#include "Common/Utility/CryptoInt.h"

namespace Zavel::Scenes::Game::Blocks {

// The size bonus a chain of at least `needChainCount` blocks hands to its last block.
class BlockChainBonus {
public:
    void Init(int needChainCount, int bonusNum) {
        this->needChainCount.Value(needChainCount);
        this->bonusNum.Value(bonusNum);
    }
    int GetChainBonus(int chainCount) const {
        return chainCount < needChainCount.Value() ? 0 : bonusNum.Value();
    }

private:
    Zavel::Common::Utility::CryptoInt needChainCount{0};
    Zavel::Common::Utility::CryptoInt bonusNum{0};
};

}  // namespace Zavel::Scenes::Game::Blocks
