/*
 * Picks blocks by a property of their size or neighbourhood. Prepare collects the free blocks,
 * lets judge narrow them and shuffles the rest; Select then hands them out through selectIndex,
 * which carries on from one active target to the next. Prepare has to run before Select, as it
 * resets the index and fills the list.
 */
#include "Scenes/Game/Skill/SkillSelectBlockNumber.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;
using EJudge = SkillSelectParamBlockNumber::EJudge;
using ENum = SkillSelectParamBlockNumber::ENum;

void SkillSelectBlockNumber::Prepare(Blocks::BlockManager& blockManager) {
    SkillSelectBlockBase::Prepare(blockManager);
    selectIndex = 0;
    const auto* p = RecordAs<SkillSelectParamBlockNumber>(param->SelectParam());
    selectNum = clampCount(p ? p->GetSelectNum() : 0);
    collectCandidates(blockManager, selectList);
    if (p) {
        judge(blockManager.GetBlockList(), *p);
    }
    // The shuffle decides which of the equally judged blocks go first when more remain than
    // selectNum asks for.
    shuffle(selectList);
}

void SkillSelectBlockNumber::judge(const Blocks::BlockList& board,
                                   const SkillSelectParamBlockNumber& p) {
    auto& list = selectList.List();
    auto keep = [&](auto pred) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [&](BlockObject* b) { return !pred(b); }),
            list.end());
    };
    // A neighbour is another free block of `charaIndex` touching the candidate.
    auto hasNeighbour = [&](const BlockObject* candidate, int charaIndex) {
        // Searches the board and not selectList, because keep is compacting that list while its
        // predicate runs and a search there would see it half moved.
        for (const BlockObject* other : board.List()) {
            if (other != candidate && other->IsCharaIndex(charaIndex) && checkSelectBlock(*other) &&
                other->CheckAdjacent(*candidate)) {
                return true;
            }
        }
        return false;
    };
    // Only the adjacency judges use this. For them Min, Max and Zero all mean that no neighbour
    // may be present.
    const bool wantNeighbour = p.num == ENum::NotZero;
    switch (p.judge) {
        case EJudge::Size: {
            switch (p.num) {
                case ENum::Min: {
                    // Read before the removal starts, so the limit stays fixed. Ties all stay: of
                    // sizes 1, 1 and 3, a limit of 1 keeps two blocks.
                    const int size = selectList.MinSize();
                    keep([&](BlockObject* b) { return b->Size() == size; });
                    break;
                }
                case ENum::Max: {
                    const int size = selectList.MaxSize();
                    keep([&](BlockObject* b) { return b->Size() == size; });
                    break;
                }
                case ENum::Zero:
                    keep([](BlockObject* b) { return b->Size() == 0; });
                    break;
                case ENum::NotZero:
                    keep([](BlockObject* b) { return b->Size() != 0; });
                    break;
            }
            break;
        }
        case EJudge::AdjacentSameBlock:
            keep([&](BlockObject* b) {
                // A block that is not a chara block counts as having no neighbour, so NotZero
                // drops it and the other values keep it.
                return (b->IsCharaBlock() && hasNeighbour(b, b->CharaIndex())) == wantNeighbour;
            });
            break;
        case EJudge::AdjacentMainBlock:
            keep([&](BlockObject* b) {
                // Blocks of index 0 are dropped whatever num says; only the others are judged by
                // whether they touch one.
                return !b->IsCharaIndex(0) && hasNeighbour(b, 0) == wantNeighbour;
            });
            break;
    }
}

void SkillSelectBlockNumber::Select(Blocks::BlockManager& blockManager, Blocks::BlockList&,
                                    SkillSelectReceiver& skillAction) {
    if (!checkTargetActive()) {
        return;
    }
    const int k = getOneTargetNum(selectNum);
    for (int taken = 0; taken < k; ++taken) {
        BlockObject* block = takeNext(selectList, selectIndex);
        // The list can run out before the share of this target is filled, and the remaining picks
        // are then dropped.
        if (!block) {
            return;
        }
        skillAction.SelectBlockAction(blockManager, *block,
                                      SkillSelectReceiver::InvalidAnimationTargetIndex);
        const engine::Vec2 at = block->Pos();
        skill->PlayEffect(0, {at.x, at.y, 0.0f});
    }
}

}  // namespace Zavel::Scenes::Game::Skill
