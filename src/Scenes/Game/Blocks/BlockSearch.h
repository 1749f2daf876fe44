#pragma once

#include <functional>

#include "Scenes/Game/Blocks/BlockList.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockObjectBomb;

// Walks the board from one block to what can be chained from it. Results live in the search's
// own list and stay valid until its next search.
class BlockSearch {
public:
    using Filter = std::function<bool(const BlockObject& current, const BlockObject& candidate)>;
    static constexpr int LongPathCut = 10;

    void Init(const BlockList& boardList);
    // Every block reachable through chainable, adjacent steps; the base first.
    const BlockList& SearchChainEasy(BlockObject* baseBlock, bool isAnyChain,
                                     const Filter& filter = {});
    // The longest simple path from the base, cut once a path of more than 10 is found.
    const BlockList& SearchChain(BlockObject* baseBlock, bool isAnyChain);
    // The bomb first, then every block it would hit, in board order.
    const BlockList& SearchChainBomb(const BlockObjectBomb& bombBlock);

private:
    void searchEasy(BlockObject* block, bool isAnyChain, const Filter& filter);
    void searchLong(BlockObject* block, bool isAnyChain);

    const BlockList* blockList = nullptr;
    BlockList searchBlockList;
    BlockList searchMaxList;
};

}  // namespace Zavel::Scenes::Game::Blocks
