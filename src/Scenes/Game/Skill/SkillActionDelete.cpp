/*
 * Collects each selected block in the player list with the record's score type, an effect and a
 * selection mark, then deletes the whole list in one call when the action ends.
 */
#include "Scenes/Game/Skill/SkillActionDelete.h"

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

void SkillActionDelete::SelectBlockAction(BlockManager& blockManager, BlockObject& block, int) {
    addToPlayerList(blockManager, block);
    block.ScoreType(record<SkillActionParamDelete>().scoreType);
    effectAt(0, block, true);
    selectBlock(block, true);
}

void SkillActionDelete::EndAction(SkillActionPlay& play) {
    deletePlayerList(play.Board(), record<SkillActionParamDelete>().replenishBonusSize);
}

}  // namespace Zavel::Scenes::Game::Skill
