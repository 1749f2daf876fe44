#pragma once

#include <cstdint>

#include "Scenes/Game/Blocks/BlockEffectKind.h"
#include "Scenes/Game/Blocks/BlockEffectParam.h"
#include "Scenes/Game/Effect/EffectManagerBase.h"
#include "Scenes/Game/Effect/EffectNumberSprite.h"
#include "Scenes/Game/GameSortingOrder.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// The board's effects, one pool per EEffect: board events become effects at the block, the
// variant picked by the thresholds of BlockEffectParam. The board's calls are virtual so that the
// board's rules can be tested against a record of them (BlockEffectRecorder).
class BlockEffectManager : public Effect::EffectManagerBase {
public:
    static constexpr int EffectNum = static_cast<int>(EEffect::BossEntryEffect) + 1;

    BlockEffectManager() = default;
    BlockEffectManager(const BlockEffectManager& other)
        : Effect::EffectManagerBase(other), param(other.param) {}

    // Scene data; the manager keeps a reference.
    void SetParam(const BlockEffectParam& effectParam) { param = &effectParam; }
    // Builds the pools once; templates other than one per kind build none, with an error.
    void Init() override;

    Effect::EffectObject* Create(EEffect kind);
    Effect::EffectObject* Create(EEffect kind, engine::Vec3 pos);
    void Release(EEffect kind, Effect::EffectObject* effect) {
        release(static_cast<int>(kind), effect);
    }

    virtual void DispCrash(const BlockObject& block);
    virtual void DispExplosion(const BlockObject& block);
    virtual void DispSizeChange(const BlockObject& block, GameSortingOrder overrideOrder);
    virtual void DispInfluence(const BlockObject& block);
    // The number shown, for a caller that keeps it; none when no number could be shown.
    virtual Effect::EffectNumberSprite* DispGetSize(const BlockObject& block, int size);
    virtual void DispAddSize(const BlockObject& block, int gain);
    // The player's running chain size `num`, shown capped at `max` over the newest block.
    virtual void DispChainNum(const BlockObject& block, int num, int max);
    virtual void ResetChainNum();
    virtual int GetCrashEffectIndex(int chainSize) const;

    Effect::EffectObject* DispCrashReadyBoss(const BlockObject& block);
    Effect::EffectNumberSprite* DispGetSizeAt(engine::Vec3 pos, std::int64_t value);
    Effect::EffectNumberSprite* DispAddSizeAt(engine::Vec3 pos, std::int64_t value);
    void DispChainNumAt(engine::Vec3 pos, int num, int max);
    int CalcDispGetSizeIndex(int value) const;
    int CalcDispAddSizeIndex(int value) const;
    void DispBigBlockEffect(const BlockObject& block);
    void ReleaseBigBlockEffect() { releaseAll(static_cast<int>(EEffect::BigBlock)); }
    Effect::EffectNumberSpriteChain* ChainCounter() const { return chainSpriteCache.Get(); }

private:
    Effect::EffectObject* createAt(EEffect kind, const BlockObject& block);
    Effect::EffectObject* createFollowing(EEffect kind, const BlockObject& block);
    Effect::EffectNumberSprite* dispSize(int kind, engine::Vec3 pos, std::int64_t value);

    const BlockEffectParam* param = nullptr;
    engine::Ref<Effect::EffectNumberSpriteChain> chainSpriteCache;
};

}  // namespace Zavel::Scenes::Game::Blocks
