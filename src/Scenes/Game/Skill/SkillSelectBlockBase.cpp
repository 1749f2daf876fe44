/*
 * Holds the test for whether a skill may take a block, and applies it at two moments.
 * collectCandidates filters the board into a list, and takeNext tests each listed block again when
 * it is handed out, since a block can stop being free in between. Both depend on the blockTarget
 * that Init loads.
 */
#include "Scenes/Game/Skill/SkillSelectBlockBase.h"

#include "Scenes/Game/Blocks/BlockEnum.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockObject;

void SkillSelectBlockBase::Init(SkillSelectHost& skill,
                                const MainSkillParam::SkillGameParam& param) {
    SkillSelectBase::Init(skill, param);
    const auto* record = RecordAs<SkillSelectParamBlockBase>(param.SelectParam());
    blockTarget = record ? record->blockTarget : Blocks::EBlockTarget{};
}

bool SkillSelectBlockBase::checkSelectBlock(const BlockObject& block) const {
    if (block.TestFlag(BlockObject::EFlags::SkillImpact)) {
        return false;
    }
    if (!Blocks::BlockEnum::CheckTargetBlock(blockTarget, block.BlockType())) {
        return false;
    }
    if (block.IsBlockType(Blocks::EBlockType::Boss) && block.IsExplosion()) {
        // Only an exploding last boss is refused here; another exploding boss still goes on to
        // IsSelectOK.
        const auto* boss = dynamic_cast<const Blocks::BlockObjectBoss*>(&block);
        if (boss && boss->IsLastBoss()) {
            return false;
        }
    }
    return block.IsSelectOK();
}

void SkillSelectBlockBase::collectCandidates(const Blocks::BlockManager& blockManager,
                                             Blocks::BlockList& list) const {
    list.List().clear();
    for (BlockObject* block : blockManager.GetBlockList().List()) {
        if (checkSelectBlock(*block)) {
            list.Add(block);
        }
    }
}

BlockObject* SkillSelectBlockBase::takeNext(const Blocks::BlockList& list,
                                            std::size_t& index) const {
    const auto& blocks = list.List();
    while (index < blocks.size()) {
        // The index moves on before the test, so a refused block is never looked at again. With
        // three blocks, index 0 and the first one taken meanwhile, the second is returned and the
        // index is left at 2.
        BlockObject* block = blocks[index++];
        if (checkSelectBlock(*block)) {
            return block;
        }
    }
    return nullptr;
}

}  // namespace Zavel::Scenes::Game::Skill
