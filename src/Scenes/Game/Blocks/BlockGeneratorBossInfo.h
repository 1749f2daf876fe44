#pragma once

#include <optional>

#include "Common/Master/Data/BossMaster.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

// The boss schedule of a boss play: when the next boss warns and comes, and from where.
class BlockGeneratorBossInfo {
public:
    static constexpr float CreateEntryEffectBeforeTime = 3.0f;
    static constexpr float CreateEntryEffectDistTop = 4.5f;
    static constexpr float CreateEntryEffectDistBottom = 3.5f;

    // None, with one error report, for a missing boss or one with a size below 1, a negative
    // bonus or a negative time: such a boss could never burst or would divide by 0.
    static std::optional<BlockGeneratorBossInfo> Create(
        const std::optional<Zavel::Common::Master::Data::BossMaster>& bossMaster);

    void Init(const Zavel::Common::Master::Data::BossMaster& bossMaster);

    // What one generator step brings: a warning (at BossEntryPos, just chosen) and/or a boss.
    struct TimingResult {
        bool warning = false;
        bool appear = false;
    };
    // previousTime and elapsedTime are the play time before and after the step.
    TimingResult UpdateTiming(float previousTime, float elapsedTime, bool bossOnBoard,
                              bool warningHeld, float replenishBaseDist);

    int MaxSize() const { return maxSize; }
    int InitSize() const { return initSize; }
    int ExplosionBonusSize() const { return explosionBonusSize; }
    int BossReplenishCount() const { return bossReplenishCount; }
    engine::Vec2 BossEntryPos() const { return bossEntryPos; }
    float BossLastTime() const { return bossLastTime; }
    bool IsBossEnable() const { return isBossEnable; }
    void IsBossEnable(bool enable) { isBossEnable = enable; }

    bool CheckEntryReadyTime(float elapsedTime) const;
    bool CheckEntryTime(float elapsedTime) const;
    void SetBossLastTime(float time) { bossLastTime = time; }
    void SetEntryPos(engine::Vec2 pos) { bossEntryPos = pos; }
    void AddReplenishCount(int count) { bossReplenishCount += count; }
    engine::Vec2 CalcEntryEffectPos(float halfViewWidth) const {
        return CalcEntryEffectPos(bossEntryPos, halfViewWidth);
    }
    // halfViewWidth is half of what the main camera shows across (orthographic size * aspect).
    static engine::Vec2 CalcEntryEffectPos(engine::Vec2 bossEntryPos, float halfViewWidth);

private:
    int createInterval() const { return bossReplenishCount > 0 ? reappearSec : appearSec; }

    int appearSec = 0;
    int reappearSec = 0;
    int initSize = 0;
    int maxSize = 0;
    int explosionBonusSize = 0;
    float bossLastTime = 0.0f;
    int bossReplenishCount = 0;
    bool isBossEnable = true;
    engine::Vec2 bossEntryPos;
};

}  // namespace Zavel::Scenes::Game::Blocks
