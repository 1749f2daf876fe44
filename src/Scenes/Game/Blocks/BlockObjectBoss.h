#pragma once

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockObject.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockEntry;

// A boss never chains; it grows from its neighbours' explosion bonuses and bursts at its
// explosion size. It flies in from its entry point before physics takes it.
class BlockObjectBoss : public BlockObject {
public:
    void Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) override;
    bool IsReceiveExplosionBonus(const BlockObject& block) const override;
    bool ReceiveExplosionBonus(int sizeBonus, bool isDisp) override;
    EDeleteSE GetDeleteSE() const override { return EDeleteSE::Damage; }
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

private:
    BlockEntry& entry() const;

    bool isLastBoss = false;
    bool isCalcScore = false;
    Common::Utility::CryptoInt explosionBonusSize{0};
};

}  // namespace Zavel::Scenes::Game::Blocks
