/*
 * Answers questions about a group of blocks by walking the list on each call; no result is cached,
 * so answers follow the blocks' current state. Entries are dereferenced directly and must
 * therefore be live blocks. The random picks draw from the shared generator, and the multi-pick is
 * built from the single pick and SearchBlock. The two sorts reorder this list in place.
 */
#include "Scenes/Game/Blocks/BlockList.h"

#include <algorithm>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {
namespace {

// Squared distances give the same order as real ones and save the root. Positions are local, so
// the base must be in the blocks' parent space.
float SqrDistance(const BlockObject* block, engine::Vec3 base) {
    const engine::Vec3 d = base - block->Owner().GetTransform().LocalPosition();
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

int BlockList::SearchBlockType(EBlockType blockType) const {
    return static_cast<int>(std::count_if(List().begin(), List().end(), [&](const BlockObject* b) {
        return b->IsBlockType(blockType);
    }));
}

int BlockList::SearchCharaIndex(int charaIndex) const {
    return static_cast<int>(std::count_if(List().begin(), List().end(), [&](const BlockObject* b) {
        return b->IsCharaIndex(charaIndex);
    }));
}

bool BlockList::SearchTestFlag(BlockObject::EFlags flag) const {
    return std::any_of(List().begin(), List().end(),
                       [&](const BlockObject* b) { return b->TestFlag(flag); });
}

bool BlockList::SearchBlock(const BlockObject* block) const {
    return std::find(List().begin(), List().end(), block) != List().end();
}

int BlockList::GetCharaIndexNum() const {
    // Main thread only: one scratch list for every call, so counting allocates nothing.
    static std::vector<int> charaIndexList;
    charaIndexList.clear();
    for (const BlockObject* block : List()) {
        const int index = block->CharaIndex();
        if (index == -1) {
            continue;
        }
        // The block itself decides whether it matches an index already noted. With plain equality,
        // indices 2, -1, 2, 5 give a count of 2.
        const bool known = std::any_of(charaIndexList.begin(), charaIndexList.end(),
                                       [&](int k) { return block->IsCharaIndex(k); });
        if (!known) {
            charaIndexList.push_back(index);
        }
    }
    return static_cast<int>(charaIndexList.size());
}

int BlockList::CalcSize() const {
    int sum = 0;
    for (const BlockObject* block : List()) {
        if (!block->IsBlockType(EBlockType::Center)) {
            sum += block->Size();
        }
    }
    return sum;
}

int BlockList::MinSize() const {
    // Comes back unchanged when the list holds no character block, so callers get 9999999 there,
    // whereas MaxSize gives 0.
    int size = 9999999;
    for (const BlockObject* block : List()) {
        if (block->IsCharaBlock()) {
            size = std::min(size, block->Size());
        }
    }
    return size;
}

int BlockList::MaxSize() const {
    int size = 0;
    for (const BlockObject* block : List()) {
        if (block->IsCharaBlock()) {
            size = std::max(size, block->Size());
        }
    }
    return size;
}

BlockObject* BlockList::GetBlockRand() const {
    if (List().empty()) {
        return nullptr;
    }
    // The upper bound has to be exclusive, as Count() is one past the last index. The early return
    // keeps an empty range away from the generator.
    return List()[static_cast<std::size_t>(engine::Random::Shared().Range(0, Count()))];
}

void BlockList::GetBlockListRand(BlockList& randList, int num) const {
    // The result must be a different list from this one, since clearing it would otherwise empty
    // the source.
    randList.Clear();
    int distinct = 0;
    for (int i = 0; i < Count(); ++i) {
        const auto first =
            std::find(List().begin(), List().end(), List()[static_cast<std::size_t>(i)]);
        // An entry counts when the first match for its pointer is the entry itself, so A, B, A
        // gives 2. Counting 3 would leave the loop below redrawing forever for a third block.
        distinct += first == List().begin() + i ? 1 : 0;
    }
    const int take = std::min(num, distinct);
    for (int i = 0; i < take; ++i) {
        BlockObject* block = GetBlockRand();
        // Listing a block twice makes it likelier to be drawn, but it still enters the result
        // once.
        while (randList.SearchBlock(block)) {
            block = GetBlockRand();
        }
        randList.Add(block);
    }
}

GameScoreType BlockList::GetGameScoreType() const {
    for (const BlockObject* block : List()) {
        // The first living character block with a score type other than Normal wins, so list order
        // decides between several.
        if (block->IsAlive() && block->IsBlockType(EBlockType::Chara) &&
            block->ScoreType() != GameScoreType::Normal) {
            return block->ScoreType();
        }
    }
    return GameScoreType::Normal;
}

int BlockList::CalcAliveCharaBlockNum() const {
    return static_cast<int>(std::count_if(List().begin(), List().end(), [](const BlockObject* b) {
        return b->IsAlive() && b->IsBlockType(EBlockType::Chara);
    }));
}

int BlockList::CalcAliveCharaBlockSize() const {
    int sum = 0;
    for (const BlockObject* block : List()) {
        if (block->IsAlive() && block->IsBlockType(EBlockType::Chara)) {
            sum += block->Size();
        }
    }
    return sum;
}

engine::Vec3 BlockList::CalcAveragePos() const {
    if (List().empty()) {
        return {};
    }
    float x = 0.0f, y = 0.0f;
    for (const BlockObject* block : List()) {
        const engine::Vec2 p = block->Pos();
        x += p.x;
        y += p.y;
    }
    const float n = static_cast<float>(Count());
    // Pos() has two components, so the average lies at z = 0 whatever depth the blocks have.
    return {x / n, y / n, 0.0f};
}

void BlockList::SortDistance(ESort sort, engine::Vec3 base) {
    if (sort == ESort::None) {
        return;
    }
    const bool ascending = sort == ESort::ascending;
    // The stable sort keeps blocks at equal distance in their present order.
    std::stable_sort(List().begin(), List().end(), [&](const BlockObject* a, const BlockObject* b) {
        return ascending ? SqrDistance(a, base) < SqrDistance(b, base)
                         : SqrDistance(a, base) > SqrDistance(b, base);
    });
}

void BlockList::SortSize(ESort sort) {
    if (sort == ESort::None) {
        return;
    }
    const bool ascending = sort == ESort::ascending;
    std::stable_sort(List().begin(), List().end(), [&](const BlockObject* a, const BlockObject* b) {
        // The comparison is swapped instead of reversing a sorted list, so blocks of equal size
        // keep their order when descending too.
        return ascending ? a->Size() < b->Size() : a->Size() > b->Size();
    });
}

}  // namespace Zavel::Scenes::Game::Blocks
