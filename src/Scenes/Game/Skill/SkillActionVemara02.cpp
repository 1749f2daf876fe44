/*
 * Sorts the received blocks into one list per animation target while the inherited change gathers
 * them all. At the end the change runs first, while the blocks are still on the board; then each
 * list is selected and deleted in turn, and the refill is requested last, after both chains.
 */
#include "Scenes/Game/Skill/SkillActionVemara02.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

void SkillActionVemara02::Prepare(BlockManager& blockManager) {
    changeList.Clear();
    for (Blocks::BlockList& list : selectBlockList) {
        list.Clear();
    }
    // Blocks still selected from before would otherwise be deleted with the first chain.
    blockManager.ResetSelectList(ESelecter::Player);
}

// A block reached by no target of the two has no chain to join: it is left alone.
void SkillActionVemara02::SelectBlockAction(BlockManager& blockManager, BlockObject& block,
                                            int animationTargetIndex) {
    if (animationTargetIndex < 0 || animationTargetIndex >= TargetNum) {
        // Logged once for the life of this object, as Prepare does not reset the flag.
        if (!isReportedTarget) {
            engine::Log::Error("skill target index without a chain: " +
                               std::to_string(animationTargetIndex));
            isReportedTarget = true;
        }
        return;
    }
    SkillActionChange::SelectBlockAction(blockManager, block, animationTargetIndex);
    selectBlockList[static_cast<std::size_t>(animationTargetIndex)].Add(&block);
}

void SkillActionVemara02::BeforeEndAction(SkillActionPlay& play) {
    change(play);
    BlockManager& blockManager = play.Board();
    for (const Blocks::BlockList& list : selectBlockList) {
        for (BlockObject* block : list.List()) {
            block->SetFlag(BlockObject::EFlags::SkillImpact);
        }
    }
    // Each call deletes its own selection before the next one selects, which keeps the two chains
    // apart.
    chain(blockManager, selectBlockList[0], false);
    chain(blockManager, selectBlockList[1], true);
    blockManager.SetBatchReplenish({});
}

// Not flagged as a tap: the deletion counts as the player's chain, for its gauge and combo.
void SkillActionVemara02::chain(BlockManager& blockManager, const Blocks::BlockList& list,
                                bool reverse) {
    const auto& changeRecord = record<SkillActionParamChangeChain>();
    // A copy, so that reversing it leaves the stored list as it was: blocks reached as A, B, C are
    // chained as C, B, A.
    std::vector<BlockObject*> order = list.List();
    if (reverse) {
        std::reverse(order.begin(), order.end());
    }
    for (BlockObject* block : order) {
        // The gauge ratios must be on the block before the deletion below.
        block->SkillGaugeUpRatioDelete().Set(changeRecord.skillGaugeUpRatioDelete);
        block->SkillGaugeUpRatioChain().Set(changeRecord.skillGaugeUpRatioChain);
        blockManager.SelectBlock(ESelecter::Player, block, BlockManager::EChain::Next, true);
    }
    blockManager.SelectListDelete(ESelecter::Player, false, {});
}

}  // namespace Zavel::Scenes::Game::Skill
