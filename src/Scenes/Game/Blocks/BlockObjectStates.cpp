/*
 * Moves a block from waiting through scaling and explosion to its removal. Each state asks the
 * block whether a condition holds or a timer has run out, then names the next state through
 * SetState. Wait is the resting point that Scale returns to. Deletion ends with the Dead flag, set
 * at once for a block that is not exploding and after Vanish for one that is.
 */
#include "Scenes/Game/Blocks/BlockObjectStates.h"

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"

namespace Zavel::Scenes::Game::Blocks {

using EState = BlockObjectState::EState;

void BlockObjectStateWait::UpdateState(BlockObject& block, float) {
    // The order is a priority: a block due both to change and to explode changes first, and one
    // due to scale does so before it explodes.
    if (block.CheckToChangeState()) {
        block.SetState(EState::Change);
    } else if (block.CheckToScaleState()) {
        block.SetState(EState::Scale);
    } else if (block.CheckToExplosionState()) {
        block.SetState(EState::Explosion);
    }
}

void BlockObjectStateScale::StartState(BlockObject& block) {
    if (!block.IsExplosion()) {
        block.StartScale();
    }
}

void BlockObjectStateScale::UpdateState(BlockObject& block, float dt) {
    if (!block.UpdateScale(dt)) {
        return;
    }
    // Explosion is checked right here, so a block that has grown to its burst does not spend an
    // update in Wait.
    block.SetState(block.CheckToExplosionState() ? EState::Explosion : EState::Wait);
}

void BlockObjectStateExplosion::StartState(BlockObject& block) {
    const bool immediate = block.TestFlag(BlockObject::EFlags::ExplosionImmidiate);
    block.ExplosionStart(immediate ? 0.0f : block.GameParam().ExplosionWait());
}

void BlockObjectStateExplosion::UpdateState(BlockObject& block, float dt) {
    if (block.CheckExplosionEnd(dt)) {
        block.ExplosionFinish();
        // None, not Delete: this state only finishes the explosion and does not itself start the
        // deletion.
        block.SetState(EState::None);
    }
}

void BlockObjectStateDelete::UpdateState(BlockObject& block, float) {
    block.CallDelete();
    // A block marked for change is reported as deleted but stays in use, so it skips the death
    // animation and the Dead flag.
    if (block.TestFlag(BlockObject::EFlags::Change)) {
        block.SetState(EState::Change);
        return;
    }
    // The last boss always goes with its special burst, even when deleted before it exploded.
    if (auto* boss = dynamic_cast<BlockObjectBoss*>(&block);
        boss && boss->IsLastBoss() && !block.IsAnimeState(EBlockAnime::ExplosionSpecial)) {
        // The animation is set before Vanish starts, because Vanish's StartState reads it to
        // decide whether to wait for the burst.
        block.SetAnimeState(boss->ExplosionSpecialStart());
        block.SetState(EState::Vanish);
        return;
    }
    block.SetAnimeState(EBlockAnime::Dead);
    if (block.IsExplosion()) {
        block.SetState(EState::Vanish);
    } else {
        block.SetFlag(BlockObject::EFlags::Dead);
        block.SetState(EState::None);
    }
}

void BlockObjectStateChange::UpdateState(BlockObject& block, float) {
    block.ChangeProc();
}

void BlockObjectStateVanish::StartState(BlockObject& block) {
    block.SetVanishTimer(block.GameParam().VanishWait());
    isPlayLastBossExplosionAnime =
        block.IsAnimeState(EBlockAnime::ExplosionSpecial) && !block.IsCurrentAnimeEnd();
}

void BlockObjectStateVanish::UpdateState(BlockObject& block, float dt) {
    if (!block.UpdateVanishTimer(dt)) {
        return;
    }
    // The vanish wait alone is not enough for a last boss: its burst must also finish. Clearing
    // the flag then keeps DispExplosion to a single call.
    if (isPlayLastBossExplosionAnime) {
        if (!block.IsCurrentAnimeEnd()) {
            return;
        }
        isPlayLastBossExplosionAnime = false;
        block.DispExplosion();
    }
    block.SetFlag(BlockObject::EFlags::Dead);
}

}  // namespace Zavel::Scenes::Game::Blocks
