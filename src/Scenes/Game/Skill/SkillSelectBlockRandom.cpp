/*
 * Draws the list that the base strategy hands out, and spreads each pick to the blocks around it.
 * Prepare collects the free blocks and runs lottery, which shuffles, sorts, excludes, prefers and
 * may add new blocks, in that order. During the handing out, the base calls selectBlockCallback
 * for each pick, which passes the free blocks within selectRadius to the same receiver.
 */
#include "Scenes/Game/Skill/SkillSelectBlockRandom.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;
using SkillSortPosition = SkillSelectParamBlockRandom::SkillSortPosition;

namespace {

const std::string& CategoryOf(const BlockObject& block) {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    const auto* chara = dynamic_cast<const Blocks::BlockObjectChara*>(&block);
    return chara ? chara->Category() : none;
}

bool Passes(const std::optional<SkillSelectParamBlockRandom::ProbCharas>& rule,
            const BlockObject& block) {
    // An absent rule never passes. A present one may draw a random number, so each call for the
    // same block can answer differently.
    return rule && rule->CheckProb(CategoryOf(block));
}

}  // namespace

void SkillSelectBlockRandom::Prepare(Blocks::BlockManager& blockManager) {
    SkillSelectBlockRandomBase::Prepare(blockManager);
    const auto* p = RecordAs<SkillSelectParamBlockRandom>(param->SelectParam());
    selectRadius = p ? p->GetSelectRadius() : 0.0f;
    collectCandidates(blockManager, selectList);
    if (p) {
        lottery(blockManager, *p);
    } else {
        shuffle(selectList);
    }
}

void SkillSelectBlockRandom::lottery(Blocks::BlockManager& blockManager,
                                     const SkillSelectParamBlockRandom& p) {
    auto& list = selectList.List();
    shuffle(selectList);
    // Needs the shuffle before it and must come before the sorts, so that the kept character is a
    // random one. Characters with more blocks are likelier: three blocks of index 2 and one of
    // index 5 favour index 2 by three to one.
    if (p.isRandomOneOnly && !list.empty()) {
        const int first = list.front()->CharaIndex();
        std::erase_if(list, [&](const BlockObject* b) { return b->CharaIndex() != first; });
    }
    // Stable sorts, so that one seed gives one order.
    selectList.SortSize(p.sortSize);
    // Distance is sorted after size, so it is the leading key and size only orders blocks at equal
    // distance.
    if (p.sortPosition == SkillSortPosition::Center) {
        selectList.SortDistance(p.sortDistance, priorityPositionCenter);
    }
    const int self = skill->CharaIndex();
    // Walks from the back, so that a change at or behind i does not shift the blocks still to be
    // visited.
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        BlockObject* block = list[static_cast<std::size_t>(i)];
        const bool excluded =
            (p.isExclusionSelf && block->CharaIndex() == self) || Passes(p.exclusionInfo, *block);
        if (excluded) {
            exclusion(selectList, block);
        }
    }
    for (std::size_t i = 0; i < list.size();) {
        BlockObject* block = list[i];
        // The chance in priorityInfo is drawn last, and only for a block that neither flag has
        // already preferred.
        const bool preferred = (p.isPrioritySelf && block->CharaIndex() == self) ||
                               (p.isPriorityMainBlock && block->CharaIndex() == 0) ||
                               Passes(p.priorityInfo, *block);
        if (preferred) {
            priority(selectList, block);
            ++i;
        } else if (p.isPriorityOnly) {
            // The next block slides into position i, so i stays where it is.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (!p.isReplenish || !p.isPriorityOnly) {
        return;
    }
    // The owner's character wins over index 0 when both flags are set; -1 means there is no
    // character to make blocks of.
    const int chara = p.isPrioritySelf ? self : (p.isPriorityMainBlock ? 0 : -1);
    if (!BlockObject::IsValidCharaIndex(chara)) {
        return;
    }
    // Made up to the drawn count, which is already within the board's block limit.
    while (static_cast<int>(list.size()) < selectNum) {
        // With selectNum 5 and three blocks left, two are made. They go to the end of the list,
        // behind the blocks found on the board.
        BlockObject* created = blockManager.CreateCharaBlock(0, chara, 1);
        if (!created) {
            return;
        }
        created->SetUpdateState(false);
        selectList.Add(created);
    }
}

void SkillSelectBlockRandom::selectBlockCallback(BlockObject& chosen,
                                                 Blocks::BlockManager& blockManager,
                                                 SkillSelectReceiver& skillAction) {
    if (selectRadius <= 0.0f) {
        return;
    }
    Blocks::BlockList& board = blockManager.GetBlockList();
    // The count is fixed before the loop, so blocks that the action appends to the board are not
    // visited; the second bound covers a board that shrinks meanwhile.
    const std::size_t count = board.List().size();
    const engine::Vec2 at = chosen.Pos();
    for (std::size_t i = 0; i < count && i < board.List().size(); ++i) {
        BlockObject* block = board.List()[i];
        // The test is repeated for each block, since an action earlier in the loop may have
        // changed it. The reach grows by the block's own AdjacentDistance: a radius of 1.0 and a
        // distance of 0.5 give 1.5.
        if (checkSelectBlock(*block) &&
            block->CheckDistance(at, selectRadius + block->AdjacentDistance())) {
            skillAction.SelectBlockAction(blockManager, *block,
                                          SkillSelectReceiver::InvalidAnimationTargetIndex);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
