#pragma once

#include <functional>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/ReplenishBonusSize.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockList;
class BlockObject;

// What the last block of a deleted list takes over: the chain's merged size, its per-character
// shares, and the play flow's handler to call when the block's turn in the delete queue comes.
class BlockLastDelete {
public:
    using Callback = std::function<void(BlockObject&)>;

    void Init(int charaNum);
    void Reset();
    // The list is not empty; the size is capped, the shares are not.
    void SetInfo(Callback callback, const BlockList& deleteList, int size, int sizeBonus,
                 int sizeMax, const Blocks::ReplenishBonusSize& replenishBonusSize);
    void Delete(BlockObject& block) const;

    EBlockType BlockType() const { return blockType; }
    int CharaIndex() const { return charaIndex; }
    int Size() const { return size.Value(); }
    const std::vector<int>& SizeCharas() const { return sizeCharas; }
    const Blocks::ReplenishBonusSize& ReplenishBonusSize() const { return replenishBonusSize; }

private:
    EBlockType blockType = EBlockType::Chara;
    int charaIndex = -1;
    Zavel::Common::Utility::CryptoInt size{0};
    std::vector<int> sizeCharas;
    Blocks::ReplenishBonusSize replenishBonusSize;
    Callback cbLastDelete;
};

}  // namespace Zavel::Scenes::Game::Blocks
