/*
 * Collects and marks the received blocks first and picks out the smallest later, since the minimum
 * is known only once all have arrived.
 */
#include "Scenes/Game/Skill/SkillActionTivna01.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

void SkillActionTivna01::SelectBlockAction(Blocks::BlockManager&, BlockObject& block, int) {
    changeList.Add(&block);
    block.SetFlag(BlockObject::EFlags::SkillImpact);
}

void SkillActionTivna01::SkillAnimationEvent(int index) {
    if (index != SelectMinEventId) {
        return;
    }
    const int minSize = changeList.MinSize();
    for (BlockObject* block : changeList.List()) {
        if (block->Size() == minSize) {
            selectBlock(*block, true);
        }
    }
}

void SkillActionTivna01::BeforeEndAction(SkillActionPlay& play) {
    // The full list is put back after the change: of sizes 3, 1, 2, 1 the two 1s change, then all
    // four are listed again.
    Blocks::BlockList backup;
    changeList.CopyTo(backup);
    const int minSize = changeList.MinSize();
    std::erase_if(changeList.List(),
                  [minSize](const BlockObject* b) { return b->Size() > minSize; });
    change(play);
    backup.CopyTo(changeList);
}

}  // namespace Zavel::Scenes::Game::Skill
