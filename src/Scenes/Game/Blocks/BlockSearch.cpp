#include "Scenes/Game/Blocks/BlockSearch.h"

#include "Scenes/Game/Blocks/BlockObjectBomb.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockSearch::Init(const BlockList& boardList) {
    blockList = &boardList;
    searchBlockList.Clear();
    searchMaxList.Clear();
}

const BlockList& BlockSearch::SearchChainEasy(BlockObject* baseBlock, bool isAnyChain,
                                              const Filter& filter) {
    searchBlockList.Clear();
    searchMaxList.Clear();
    searchEasy(baseBlock, isAnyChain, filter);
    for (BlockObject* found : searchMaxList.List()) {
        found->IsSearched = false;
    }
    return searchMaxList;
}

// Depth first, each block once: the mark of a found block stays until the search ends, so no
// list is scanned for it. Found blocks are listed in the order they are reached. The distance
// test goes first: most blocks of the board are out of reach, and it is the cheapest test.
void BlockSearch::searchEasy(BlockObject* block, bool isAnyChain, const Filter& filter) {
    if (!block || block->IsSearched) {
        return;
    }
    block->IsSearched = true;
    searchMaxList.Add(block);
    for (BlockObject* candidate : blockList->List()) {
        if (candidate != block && !candidate->IsSearched && block->CheckAdjacent(*candidate) &&
            (!filter || filter(*block, *candidate)) &&
            block->CheckChainSearch(*candidate, isAnyChain)) {
            searchEasy(candidate, isAnyChain, filter);
        }
    }
}

const BlockList& BlockSearch::SearchChain(BlockObject* baseBlock, bool isAnyChain) {
    searchBlockList.Clear();
    searchMaxList.Clear();
    searchLong(baseBlock, isAnyChain);
    return searchMaxList;
}

const BlockList& BlockSearch::SearchChainBomb(const BlockObjectBomb& bombBlock) {
    searchBlockList.Clear();
    searchMaxList.Clear();
    // The list holds the board's blocks; the bomb is one of them.
    searchMaxList.Add(const_cast<BlockObjectBomb*>(&bombBlock));
    for (BlockObject* block : blockList->List()) {
        if (bombBlock.CheckBombImpact(block)) {
            searchMaxList.Add(block);
        }
    }
    return searchMaxList;
}

void BlockSearch::searchLong(BlockObject* block, bool isAnyChain) {
    if (!block || searchMaxList.Count() > LongPathCut) {
        return;
    }
    searchBlockList.Add(block);
    block->IsSearched = true;
    for (BlockObject* candidate : blockList->List()) {
        if (candidate != block && block->CheckAdjacent(*candidate) &&
            block->CheckChainSearch(*candidate, isAnyChain)) {
            searchLong(candidate, isAnyChain);
        }
    }
    if (searchBlockList.Count() > searchMaxList.Count()) {
        searchBlockList.CopyTo(searchMaxList);
    }
    block->IsSearched = false;
    searchBlockList.Remove(block);
}

}  // namespace Zavel::Scenes::Game::Blocks
