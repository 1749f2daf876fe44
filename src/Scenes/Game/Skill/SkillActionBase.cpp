/*
 * Holds what the skill actions share: marking a block as a target, showing an effect at it, and
 * passing blocks through the player's list to be deleted. The marking has two halves, one told to
 * the host and one kept as a flag on the block, and selectBlock keeps them in step.
 */
#include "Scenes/Game/Skill/SkillActionBase.h"

#include <algorithm>
#include <vector>

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

// Keeps only the addresses of the host and the record, so both must outlive the action. The
// helpers below go through them without a null test, so Init comes before any other call.
void SkillActionBase::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                           const SkillRequireParam*, const GameCharaInfo*) {
    this->skill = &skill;
    this->param = &param;
}

void SkillActionBase::SelectBlockAction(Blocks::BlockManager&, BlockObject& block, int) {
    selectBlock(block, true);
}

void SkillActionBase::selectBlock(BlockObject& block, bool isSelect) {
    skill->SelectSkillTarget(block, isSelect);
    if (isSelect) {
        block.SetFlag(BlockObject::EFlags::SkillImpact);
    } else {
        block.ResetFlag(BlockObject::EFlags::SkillImpact);
    }
    // The order is applied on unmarking as well as on marking, and not at all until
    // SetBlockSelectSortingOrder has given one.
    if (skill->IsMoviePlay() && blockSelectSortingOrder != GameSortingOrder::InvalidOrder) {
        skill->SetSkillBaseSortingOrder(block, blockSelectSortingOrder);
    }
}

void SkillActionBase::effectAt(int index, const BlockObject& block, bool follow) {
    const engine::Vec2 at = block.Pos();
    skill->CreateEffect(index, {at.x, at.y, 0.0f}, follow ? &block : nullptr);
}

void SkillActionBase::addToPlayerList(Blocks::BlockManager& blockManager, BlockObject& block) {
    blockManager.SelectBlock(ESelecter::Player, &block, Blocks::BlockManager::EChain::Next, false);
    // The deletion handler tells a skill's deletion from a chain by this: no combo, no chain
    // gauge.
    block.SetFlag(BlockObject::EFlags::TapImpact);
}

bool SkillActionBase::deletePlayerList(Blocks::BlockManager& blockManager,
                                       const Blocks::ReplenishBonusSize& replenishBonusSize) {
    // A copy, because the blocks are still needed after a refusal, whatever the call did to the
    // board's list.
    const std::vector<BlockObject*> listed = blockManager.GetSelectList(ESelecter::Player).List();
    if (blockManager.SelectListDelete(ESelecter::Player, false, replenishBonusSize)) {
        // After a deletion the blocks are not touched again; their marks go with them.
        return true;
    }
    for (BlockObject* block : listed) {
        selectBlock(*block, false);
        block->ResetFlag(BlockObject::EFlags::TapImpact);
        block->ScoreType(GameScoreType::Normal);
    }
    return false;
}

int SkillActionBase::clampCount(int count) const {
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp does
    // not allow. With a limit of 40, a count of 55 gives 40 and -3 gives 0; with a limit of -1
    // every count gives 0.
    return std::clamp(count, 0, std::max(skill->BlockLimit(), 0));
}

}  // namespace Zavel::Scenes::Game::Skill
