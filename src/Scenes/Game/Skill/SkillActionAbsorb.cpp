/*
 * Lets one block swallow the size of the others over a single skill use. Prepare draws the
 * absorbing block, the selection's calls then gather blocks on the player's list, and EndAction
 * adds up that list, grows the absorber and deletes the rest.
 */
#include "Scenes/Game/Skill/SkillActionAbsorb.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockManager.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

void SkillActionAbsorb::Prepare(BlockManager& blockManager) {
    absorbBlock = nullptr;
    absorbEffect = false;
    auto& blocks = blockManager.GetBlockList();
    // Reorders the board's own list, which turns the first match below into a random draw. With no
    // match absorbBlock stays null and the use only deletes.
    blocks.Shuffle();
    for (BlockObject* block : blocks.List()) {
        if (block->IsSelectOK() && block->IsCharaIndex(skill->CharaIndex())) {
            absorbBlock = block;
            break;
        }
    }
}

void SkillActionAbsorb::SelectBlockAction(BlockManager& blockManager, BlockObject& block, int) {
    addToPlayerList(blockManager, block);
    // Marks the absorber once per use, with the first block received; Prepare rearms the flag.
    if (!absorbEffect && absorbBlock) {
        absorbEffect = true;
        effectAt(1, *absorbBlock, false);
        skill->SelectSkillTarget(*absorbBlock, true);
    }
    effectAt(0, block, false);
    selectBlock(block, true);
}

// The absorbing block grows before the others go, so the size it takes is theirs.
void SkillActionAbsorb::EndAction(SkillActionPlay& play) {
    BlockManager& blockManager = play.Board();
    const int size = blockManager.GetSelectList(ESelecter::Player).CalcSize();
    const auto& blocks = blockManager.GetBlockList().List();
    if (absorbBlock && absorbBlock->IsAlive() &&
        std::find(blocks.begin(), blocks.end(), absorbBlock) != blocks.end()) {
        absorbBlock->AddSizeSkill(size);
        skill->SelectSkillTarget(*absorbBlock, false);
    }
    absorbBlock = nullptr;
    // Runs with or without an absorber, so the gathered blocks do not depend on one being found.
    deletePlayerList(blockManager);
}

}  // namespace Zavel::Scenes::Game::Skill
