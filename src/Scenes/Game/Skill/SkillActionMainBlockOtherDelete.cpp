/*
 * Sorts the selected blocks by character index as they arrive: index 0 goes to a grow list, the
 * others to a delete list. BeforeEndAction grows the first group, and EndAction then moves the
 * second to the player list and has that list deleted. Both lists hold bare block pointers between
 * those calls, so Init and Prepare empty them as well.
 */
#include "Scenes/Game/Skill/SkillActionMainBlockOtherDelete.h"

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

void SkillActionMainBlockOtherDelete::Init(SkillActionHost& skill,
                                           const MainSkillParam::SkillGameParam& param,
                                           const SkillRequireParam* requireParam,
                                           const GameCharaInfo* charaInfo) {
    SkillActionBase::Init(skill, param, requireParam, charaInfo);
    deleteList.Clear();
    addSizeList.Clear();
}

void SkillActionMainBlockOtherDelete::Prepare(BlockManager&) {
    deleteList.Clear();
    addSizeList.Clear();
}

void SkillActionMainBlockOtherDelete::SelectBlockAction(BlockManager&, BlockObject& block, int) {
    (block.CharaIndex() == 0 ? addSizeList : deleteList).Add(&block);
    effectAt(0, block, true);
    selectBlock(block, true);
}

void SkillActionMainBlockOtherDelete::BeforeEndAction(SkillActionPlay&) {
    const int addSize = record<SkillActionParamMainBlockOtherDelete>().addSize;
    for (BlockObject* block : addSizeList.List()) {
        block->AddSizeSkill(addSize);
        block->SetUpdateState(true);
        selectBlock(*block, false);
    }
}

void SkillActionMainBlockOtherDelete::EndAction(SkillActionPlay& play) {
    BlockManager& blockManager = play.Board();
    const GameScoreType scoreType = record<SkillActionParamMainBlockOtherDelete>().scoreType;
    for (BlockObject* block : deleteList.List()) {
        // Set before the block joins the player list, so the score type is in place when
        // deletePlayerList runs.
        block->ScoreType(scoreType);
        addToPlayerList(blockManager, *block);
    }
    // Emptied before the deletion below, so neither list still points at a block being deleted.
    deleteList.Clear();
    addSizeList.Clear();
    deletePlayerList(blockManager);
}

}  // namespace Zavel::Scenes::Game::Skill
