/*
 * Reports each animation target as it switches on, but leaves the blocks alone until the animation
 * has ended. The closing pass then hands the action the blocks that checkSelectBlock accepts, with
 * the invalid target index because no target picked them.
 */
#include "Scenes/Game/Skill/SkillSelectBlockAll.h"

namespace Zavel::Scenes::Game::Skill {

void SkillSelectBlockAll::Select(Blocks::BlockManager& blockManager, Blocks::BlockList&,
                                 SkillSelectReceiver& skillAction) {
    if (checkTargetActive()) {
        skillAction.OnTargetActive(blockManager, targetIndex);
    }
}

void SkillSelectBlockAll::AnimationEndSelect(Blocks::BlockManager& blockManager,
                                             Blocks::BlockList& blockList,
                                             SkillSelectReceiver& skillAction) {
    // The count is taken once: actions may add blocks to the list while it is walked.
    const std::size_t count = blockList.List().size();
    // The second test covers actions that shorten the list during the walk.
    for (std::size_t i = 0; i < count && i < blockList.List().size(); ++i) {
        Blocks::BlockObject* block = blockList.List()[i];
        if (checkSelectBlock(*block)) {
            skillAction.SelectBlockAction(blockManager, *block,
                                          SkillSelectReceiver::InvalidAnimationTargetIndex);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
