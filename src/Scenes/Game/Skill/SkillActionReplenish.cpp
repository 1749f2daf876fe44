/*
 * Floods the board by changing the shared active rules, and takes this back when the timed main
 * phase ends. Prepare starts the clock, StartActive sets the rules, and the timer's callback runs
 * endMainAction. Prepare and endMainAction both test isBlockExplode, so that only explosions held
 * back are released.
 */
#include "Scenes/Game/Skill/SkillActionReplenish.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

void SkillActionReplenish::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                                const SkillRequireParam* requireParam,
                                const GameCharaInfo* charaInfo) {
    SkillActionBase::Init(skill, param, requireParam, charaInfo);
    initTimed(replenishParam().skillTime, replenishParam().blockVanishDistance);
}

void SkillActionReplenish::Prepare(BlockManager& blockManager) {
    startTimed();
    if (!replenishParam().isBlockExplode) {
        for (BlockObject* block : blockManager.GetBlockList().List()) {
            block->SetSkillExplosionStop();
        }
    }
}

void SkillActionReplenish::StartActive(SkillActionPlay& play) {
    const auto& record = replenishParam();
    SkillActiveInfo& info = play.ActiveInfo();
    // Cleared first, so that no rule set earlier stays in force beside the refill.
    info.SetDefault();
    info.SetReplenish(GameSortingOrder::SkillAnimationBlockFront,
                      GameSortingOrder::SkillJustBlockCountFade, record.mainCharaReplenishRate,
                      record.maxReplenishNum, !record.isBlockExplode, record.replenishBonusSize);
    play.SkillActiveInfoChanged();
    play.Board().SetBatchReplenish({});
}

void SkillActionReplenish::endMainAction(SkillActionPlay& play) {
    const engine::Vec2 c = restoreRules(play);
    if (replenishParam().isBlockExplode) {
        return;
    }
    BlockManager& blockManager = play.Board();
    for (BlockObject* block : blockManager.GetBlockList().List()) {
        block->ResetSkillExplosionStop();
        // Distances are compared squared: with a vanish distance of 3, an offset of (2, 2) gives 8
        // and is near, (3, 1) gives 10 and is far. A far block that can't be selected or has
        // explosion size goes on to the second test.
        if (isFar(*block, c) && block->IsSelectOK() && !block->IsExplosionSize()) {
            block->SetState(Blocks::BlockObjectState::EState::Vanish);
        } else if (block->IsExplosion() && block->TestFlag(BlockObject::EFlags::Select) &&
                   !block->TestFlag(BlockObject::EFlags::Change)) {
            block->SelectExplosion();
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
