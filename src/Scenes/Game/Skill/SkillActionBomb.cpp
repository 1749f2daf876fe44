/*
 * Collects blocks while the animation plays and swaps them for bombs when it stops. changeList
 * holds received blocks that still await their swap, createList the bombs made at animation
 * points. Both hold plain pointers for one use: Prepare empties them before it, EndAction after
 * it.
 */
#include "Scenes/Game/Skill/SkillActionBomb.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

void SkillActionBomb::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                           const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) {
    SkillActionBase::Init(skill, param, requireParam, charaInfo);
    changeList.Clear();
    createList.Clear();
}

void SkillActionBomb::Prepare(BlockManager&) {
    changeList.Clear();
    createList.Clear();
}

// Returns a reference, so a record without a bomb needs a string that outlives the call; hence the
// static.
const std::string& SkillActionBomb::bombId() const {
    static const std::string none;
    const auto& bomb = record<SkillActionParamBomb>().bombParam;
    return bomb ? bomb->BombId() : none;
}

void SkillActionBomb::SelectBlockAction(BlockManager&, BlockObject& block, int) {
    changeList.Add(&block);
    effectAt(0, block, false);
    selectBlock(block, true);
}

void SkillActionBomb::SelectTransAction(BlockManager& blockManager, engine::Transform& trans) {
    if (BlockObject* bomb = blockManager.CreateBombBlock(bombId(), trans)) {
        // Marked through the host alone, without the SkillImpact flag or the drawing order that
        // selectBlock adds. EndAction undoes it the same way.
        skill->SelectSkillTarget(*bomb, true);
        createList.Add(bomb);
    }
}

// A replaced block leaves the board at once, so it is unmarked before it goes and not kept; a
// block the board could not replace stays listed and is unmarked at the end.
void SkillActionBomb::BeforeEndAction(SkillActionPlay& play) {
    BlockManager& blockManager = play.Board();
    auto& blocks = changeList.List();
    // The index moves on only past a block that stays, since erasing shifts the next one into its
    // place. With A, B, C where the board refuses B: A goes at 0, B is kept and the index becomes
    // 1, C goes at 1, and B alone remains.
    for (std::size_t i = 0; i < blocks.size();) {
        BlockObject* block = blocks[i];
        selectBlock(*block, false);
        if (blockManager.ChangeBombBlockImmediate(*block, bombId())) {
            blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            selectBlock(*block, true);
            ++i;
        }
    }
}

void SkillActionBomb::EndAction(SkillActionPlay&) {
    for (BlockObject* block : changeList.List()) {
        selectBlock(*block, false);
    }
    for (BlockObject* block : createList.List()) {
        skill->SelectSkillTarget(*block, false);
    }
    changeList.Clear();
    createList.Clear();
}

}  // namespace Zavel::Scenes::Game::Skill
