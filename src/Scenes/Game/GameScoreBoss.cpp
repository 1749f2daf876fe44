/*
 * Converts boss block sizes to damage points and points back to a size, using one rate. The rate
 * is 0 until InitParam copies it from the score parameters, which the base Init triggers once the
 * rule exists. Blocks are read as const, so marking one as counted happens elsewhere.
 */
#include "Scenes/Game/GameScoreBoss.h"

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

void GameScoreBoss::InitParam(const GameParam*) {
    sizeScoreRate.Value(Param().bossScoreRate);
}

std::int64_t GameScoreBoss::CalcBlockScore(int size) const {
    // A 32-bit product, as the server counts it.
    return WrapMath::Mul32(size, sizeScoreRate.Value());
}

std::int64_t GameScoreBoss::CalcScoreBoss(const Blocks::BlockObject& block,
                                          const Callback& callback) const {
    const auto* boss = dynamic_cast<const Blocks::BlockObjectBoss*>(&block);
    if (!boss || boss->IsLastBoss() || boss->IsCalcScore()) {
        return 0;
    }
    const std::int64_t points = CalcBlockScore(block.Size());
    // The callback runs only for blocks that pass the check above; skipped ones add 0 silently.
    if (callback) {
        callback(block, points);
    }
    return points;
}

std::int64_t GameScoreBoss::CalcScoreBoss(const Blocks::BlockList& deleteList,
                                          const Callback& callback) const {
    std::int64_t points = 0;
    for (const Blocks::BlockObject* block : deleteList.List()) {
        points += CalcScoreBoss(*block, callback);
    }
    return points;
}

std::int32_t GameScoreBoss::CalcNeedClearSize(std::int64_t value) const {
    const std::int64_t rate = sizeScoreRate.Value();
    // A zero rate returns before the division. Otherwise the division drops the remainder: 100
    // points at a rate of 30 give size 3.
    if (rate == 0) {
        return 0;
    }
    // -1 would overflow the smallest value; negating through unsigned wraps instead.
    const std::int64_t size =
        rate == -1 ? static_cast<std::int64_t>(0u - static_cast<std::uint64_t>(value))
                   : value / rate;
    return static_cast<std::int32_t>(size);
}

}  // namespace Zavel::Scenes::Game
