#pragma once

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectKinds.h"
#include "Scenes/Game/Effect/EffectNumberSprite.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockEntry;

// A boss never chains; it grows from its neighbours' explosion bonuses and bursts at its
// explosion size. It flies in from its entry point before physics takes it.
class BlockObjectBoss : public BlockObject {
public:
    void Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) override;
    void RemoveProc() override;
    void SetMovieProperty(bool isMovie) override;
    void SetSkillBaseSortingOrder(int order) override;
    void SetDefaultSortingOrder() override;
    // The last boss once at its burst is never held back by a skill.
    void SetSkillExplosionStop() override;
    bool IsReceiveExplosionBonus(const BlockObject& block) const override;
    bool ReceiveExplosionBonus(int sizeBonus, bool isDisp) override;
    EDeleteSE GetDeleteSE() const override { return EDeleteSE::Damage; }
    // Its burst gives its neighbours the boss's own bonus, not the chain thresholds'.
    std::optional<int> OwnExplosionBonusSize() const override { return ExplosionBonusSize(); }
    void ExplosionStart(float time) override;
    bool CheckExplosionEnd(float dt) override;
    void UpdateState(float dt) override;

    void Entry(engine::Vec3 destPos);
    EBlockAnime ExplosionSpecialStart();
    // The damage effect's fill: the size against the explosion size, at most 1.
    float DamageRate() const;

    bool IsLastBoss() const { return isLastBoss; }
    void IsLastBoss(bool last) { isLastBoss = last; }
    bool IsCalcScore() const { return isCalcScore; }
    void IsCalcScore(bool calc) { isCalcScore = calc; }
    int ExplosionBonusSize() const { return explosionBonusSize.Value(); }
    void SetExplosionBonusSize(int size) { explosionBonusSize.Value(size); }
    // The effect that shows the damage over the boss; none when the board shows no effects.
    Effect::EffectAnimator* DamageEffect() const { return damageEffect.Get(); }
    Effect::EffectObject* CrashReadyBossEffect() const { return crashReadyBossEffect.Get(); }
    // The size number of the last bonus, kept until the next one replaces it.
    Effect::EffectNumberSprite* SizeEffect() const { return sizeEffect.Get(); }
    // The damage effect's fill and size take the place of the explosion-size pictures.
    void UpdateSpriteBySize() override;

private:
    BlockEntry& entry() const;
    void releaseDamageEffect();
    void releaseGetSizeEffect();
    void updateDamageEffectOrder();

    bool isLastBoss = false;
    bool isCalcScore = false;
    Zavel::Common::Utility::CryptoInt explosionBonusSize{0};
    engine::Ref<Effect::EffectAnimator> damageEffect;
    engine::Ref<Effect::EffectObject> crashReadyBossEffect;
    engine::Ref<Effect::EffectNumberSprite> sizeEffect;
    EEffect sizeEffectKind = EEffect::GetSizeSmall;
    float damageEffectScaleRate = 0.5f;
};

}  // namespace Zavel::Scenes::Game::Blocks
