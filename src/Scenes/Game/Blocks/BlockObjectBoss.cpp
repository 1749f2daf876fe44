/*
 * Gives a boss block a damage effect that fills as the boss grows, a size number after a bonus,
 * and a special burst for the last boss. Init takes the damage effect from the effect manager and
 * RemoveProc gives it back; in between, UpdateSpriteBySize refreshes its fill and scale, and the
 * sorting methods keep it in its layer. The effect refs may be empty, so they are read through Get
 * and checked for null before use. isLastBoss selects how the burst starts, ends and reacts to
 * skills and movies; Init clears it, so it has to be set after Init.
 */
#include "Scenes/Game/Blocks/BlockObjectBoss.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockEntry.h"
#include "Scenes/Game/Blocks/BlockOrder.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

namespace {

constexpr const char* kDamageRate = "rate";

}  // namespace

void BlockObjectBoss::Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    BlockObject::Init(initParam, typeParam);
    isLastBoss = false;
    isCalcScore = false;
    // Gives back an effect still held from an earlier use before the ref is overwritten below;
    // otherwise the manager would never get it back.
    releaseDamageEffect();
    sizeEffect = nullptr;
    Effect::EffectObject* effect = effectManager->Create(EEffect::BossDamageEffect);
    damageEffect = dynamic_cast<Effect::EffectAnimator*>(effect);
    if (!damageEffect && effect) {
        // Only an animated effect can show the fill; another kind is given straight back.
        effectManager->Release(EEffect::BossDamageEffect, effect);
    }
    if (Effect::EffectAnimator* damage = damageEffect.Get()) {
        damage->SetTargetObject(&Owner());
        // A fresh effect knows nothing of the boss, so its fill and scale are set at once instead
        // of at the next size change.
        UpdateSpriteBySize();
    }
}

void BlockObjectBoss::RemoveProc() {
    BlockObject::RemoveProc();
    releaseDamageEffect();
    crashReadyBossEffect = nullptr;
    releaseGetSizeEffect();
}

void BlockObjectBoss::releaseDamageEffect() {
    if (Effect::EffectAnimator* damage = damageEffect.Get()) {
        effectManager->Release(EEffect::BossDamageEffect, damage);
    }
    damageEffect = nullptr;
}

void BlockObjectBoss::UpdateSpriteBySize() {
    Effect::EffectAnimator* damage = damageEffect.Get();
    if (!damage) {
        return;
    }
    damage->SetFloat(kDamageRate, DamageRate());
    // The scale follows the block's own local scale, so the effect grows with it: at a block scale
    // of 2 and the default rate of 0.5 the effect is scaled by 1.
    damage->Trans().SetLocalScale(Owner().GetTransform().LocalScale() * damageEffectScaleRate);
}

void BlockObjectBoss::updateDamageEffectOrder() {
    if (Effect::EffectAnimator* damage = damageEffect.Get()) {
        damage->SetSortingOrder(
            BlockOrder::GetOrder(TestFlag(EFlags::Select), skillBaseSortingOrder,
                                 static_cast<int>(GameSortingOrder::BlockBossDamageEffect),
                                 static_cast<int>(GameSortingOrder::BlockSelectBossDamageEffect)));
    }
}

// The base drops the skill order first; the effect then goes to order 0, not to the order that
// updateDamageEffectOrder would work out.
void BlockObjectBoss::SetDefaultSortingOrder() {
    BlockObject::SetDefaultSortingOrder();
    if (Effect::EffectAnimator* damage = damageEffect.Get()) {
        damage->SetSortingOrder(0);
    }
}

void BlockObjectBoss::SetSkillBaseSortingOrder(int order) {
    BlockObject::SetSkillBaseSortingOrder(order);
    updateDamageEffectOrder();
}

void BlockObjectBoss::SetMovieProperty(bool isMovie) {
    BlockObject::SetMovieProperty(isMovie);
    if (isMovie) {
        if (Effect::EffectAnimator* damage = damageEffect.Get()) {
            damage->SetSortingOrder(0);
        }
    } else {
        // After a movie the order is worked out again from the Select flag and the skill base, so
        // changes made during the movie are not lost.
        updateDamageEffectOrder();
    }
    // The last boss's burst stands still and hides under the movie.
    if (!isLastBoss || !IsExplosion()) {
        return;
    }
    animator.SetEnable(!isMovie);
    sprite.SetSelectOrder(!isMovie);
    if (Effect::EffectObject* ready = crashReadyBossEffect.Get()) {
        ready->SetPause(isMovie);
        ready->SetRendererEnable(!isMovie);
    }
}

bool BlockObjectBoss::IsReceiveExplosionBonus(const BlockObject& block) const {
    // One last-bonus explosion only.
    if (block.TestFlag(EFlags::LastBonusExplosion) && TestFlag(EFlags::LastBonusExplosionReceive)) {
        return false;
    }
    return BlockObject::IsReceiveExplosionBonus(block);
}

bool BlockObjectBoss::ReceiveExplosionBonus(int sizeBonus, bool) {
    // The base is told not to show a number, because the boss shows its own below. Size() is read
    // only after this call, so that number includes the bonus.
    const bool explosion = addSize(sizeBonus, false, true);
    // One number over the boss: the new size takes the place of the last.
    releaseGetSizeEffect();
    sizeEffect = effectManager->DispGetSize(*this, Size());
    // The kind depends on the size and is kept because Release needs the kind the number was made
    // as. It may change only after the old number has been released.
    sizeEffectKind = static_cast<EEffect>(effectManager->CalcDispGetSizeIndex(Size()));
    return explosion;
}

void BlockObjectBoss::releaseGetSizeEffect() {
    // A number that is no longer active is just forgotten; only one still on show is handed back.
    if (Effect::EffectNumberSprite* number = sizeEffect.Get();
        number && number->Owner().ActiveInHierarchy()) {
        effectManager->Release(sizeEffectKind, number);
    }
    sizeEffect = nullptr;
}

void BlockObjectBoss::ExplosionStart(float time) {
    if (isLastBoss) {
        explosionStart(ExplosionSpecialStart(), time);
    } else {
        explosionStart(EBlockAnime::Explosion, time);
    }
}

// A last boss in its burst ignores the stop, so its special animation runs on; in other cases the
// base handles it.
void BlockObjectBoss::SetSkillExplosionStop() {
    if (isLastBoss && IsExplosion()) {
        return;
    }
    BlockObject::SetSkillExplosionStop();
}

// Prepares the sprite and the ready effect but only returns the animation state, leaving the
// caller to apply it. Both ExplosionStart and the Delete state use it.
EBlockAnime BlockObjectBoss::ExplosionSpecialStart() {
    sprite.SetSpriteSpecial(true);
    sprite.SetSelectOrder(true);
    crashReadyBossEffect = effectManager->DispCrashReadyBoss(*this);
    return EBlockAnime::ExplosionSpecial;
}

bool BlockObjectBoss::CheckExplosionEnd(float dt) {
    if (!isLastBoss && !TestFlag(EFlags::Select)) {
        // An ordinary unselected boss ends at whichever comes first, the timer or its animation.
        // With 0.1 left and a dt of 0.25 the timer is held at 0 and the burst ends in this call. A
        // selected boss does not count down here.
        SetExplosionTimer(std::max(0.0f, ExplosionTimer() - dt));
        if (ExplosionTimer() <= 0.0f) {
            return true;
        }
    }
    // The last boss waits for its burst animation.
    return IsCurrentAnimeEnd();
}

void BlockObjectBoss::UpdateState(float dt) {
    if (!IsUpdateRunning()) {
        return;
    }
    BlockObject::UpdateState(dt);
    entry().UpdateState(dt);
}

void BlockObjectBoss::Entry(engine::Vec3 destPos) {
    entry().Entry(destPos);
}

// A size of 30 against an explosion size of 40 gives 0.75; a size of 50 is cut to 1.
float BlockObjectBoss::DamageRate() const {
    const int explosionSize = GetExplosionSize();
    if (explosionSize <= 0) {
        return 1.0f;  // no burst size: shown as full rather than divided by 0
    }
    return std::min(static_cast<float>(Size()) / static_cast<float>(explosionSize), 1.0f);
}

// Needs a BlockEntry on the same object, since the result is dereferenced unchecked. The pool adds
// one to each boss it makes.
BlockEntry& BlockObjectBoss::entry() const {
    return *Owner().GetComponent<BlockEntry>();
}

}  // namespace Zavel::Scenes::Game::Blocks
