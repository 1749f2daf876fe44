/*
 * Adds a new character block to the inherited delete action. Init looks up the marker for its
 * place, Prepare fixes its size and keeps the board, and the animation's event makes the block, so
 * the event does nothing before Prepare has run.
 */
#include "Scenes/Game/Skill/SkillActionTarvo01.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Skill/SkillTarvo01AnimationParam.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game::Skill {

void SkillActionTarvo01::Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
                              const SkillRequireParam* requireParam,
                              const GameCharaInfo* charaInfo) {
    SkillActionDelete::Init(skill, param, requireParam, charaInfo);
    engine::SceneObject* node = skill.AnimationNode();
    const auto* animationParam =
        node ? node->GetComponentInChildren<SkillTarvo01AnimationParam>(true) : nullptr;
    // Null when the node or the component is missing; the event then uses the fallback place.
    tarvoFinalTrans = animationParam ? animationParam->TarvoFinalTrans() : nullptr;
}

void SkillActionTarvo01::Prepare(Blocks::BlockManager& blockManager) {
    newTarvoBlockSize = clampCount(record<SkillActionParamDeleteCreate>().GetCreateNewBlockSize());
    // The event brings only an index, so the board is kept for it, without owning it.
    this->blockManager = &blockManager;
}

// A record without sizes makes no block: a block of size 0 is no block a player can chain.
void SkillActionTarvo01::SkillAnimationEvent(int index) {
    if (index != 0 || !blockManager) {
        return;
    }
    if (newTarvoBlockSize < 1) {
        engine::Log::Error("skill block size below 1: no block made");
        return;
    }
    Blocks::BlockObject* block =
        blockManager->CreateCharaBlock(0, skill->CharaIndex(), newTarvoBlockSize);
    if (!block) {
        return;
    }
    engine::Transform& placed = block->Owner().GetTransform();
    if (const engine::SceneObject* final = tarvoFinalTrans.Get()) {
        // In world space: a marker at (1, 2, 0) puts the block at (1, 2.8, 0). The fallback below
        // sets a local position instead.
        placed.SetPosition(final->GetTransform().Position() + TarvoFinalTransOffset);
        placed.SetRotation(final->GetTransform().Rotation());
    } else {
        placed.SetLocalPosition(TarvoFinalTransOffset);
    }
    block->DispChangeEffect(GameSortingOrder::InvalidOrder);
    block->Physics().SetSleep(true);
}

}  // namespace Zavel::Scenes::Game::Skill
