/*
 * Decides how many blocks to bring back after deletions and delivers them later through a
 * callback. SetInfo and SetBatchReplenish compare the board with a lower limit on block count and
 * an upper limit on total size, then schedule a pooled entry. CheckReplenish runs the timers down,
 * draws the bonus and hands the refill over.
 */
#include "Scenes/Game/Blocks/BlockReplenish.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockList.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockReplenish::Init(float delayTime, Callback callback) {
    replenishDelayTime = delayTime;
    cbReplenish = std::move(callback);
    // Both bonus sources are emptied here, so they have to be set after Init.
    passiveReplenishBonusParams.clear();
    activeSkillReplenishBonusSize.reset();
    for (auto& pool : replenishPoolInfos) {
        pool.Init(DefaultReplenishPoolObjectNum);
    }
}

void BlockReplenish::SetInfo(const BlockList& blockList, const BlockObject& block,
                             int tapDeleteSize, int lower, int upper,
                             const Blocks::ReplenishBonusSize& bonus) {
    const int alive = blockList.CalcAliveCharaBlockNum();
    const engine::Vec3 pos = block.Owner().GetTransform().LocalPosition();
    if (block.TestFlag(EFlags::TapImpact)) {
        const int aliveSize = blockList.CalcAliveCharaBlockSize();
        // Caps the tapped size at the room left under upper. With upper 50, alive size 45 and 7
        // deleted, this gives 5; with lower 40 and 38 blocks alive, the shortfall is 2, so 5 are
        // scheduled.
        const int bySize = upper < tapDeleteSize + aliveSize ? upper - aliveSize : tapDeleteSize;
        const int n = std::max(lower - alive, bySize);
        if (n > 0) {
            schedule(ReplenishType::Delete, n, pos, bonus);
        }
    } else if (!block.IsExplosion()) {
        const int n = lower - alive;
        if (n > 0) {
            schedule(ReplenishType::Chain, n, pos, bonus);
        }
    }
}

void BlockReplenish::SetBatchReplenish(const BlockList& blockList, int lower, int upper,
                                       const Blocks::ReplenishBonusSize& bonus) {
    const int alive = blockList.CalcAliveCharaBlockNum();
    const int aliveSize = blockList.CalcAliveCharaBlockSize();
    // The larger need wins: with limits 40 and 50, 30 blocks alive of total size 35 lack 10 by
    // count and 15 by size, so 15 come.
    const int n = std::max(lower - alive, aliveSize < upper ? upper - aliveSize : 0);
    if (n >= 1) {
        // The origin as base point gives every block of the batch its own random direction.
        schedule(ReplenishType::Delete, n, {0.0f, 0.0f, 0.0f}, bonus);
    }
}

void BlockReplenish::schedule(ReplenishType type, int num, engine::Vec3 pos,
                              const Blocks::ReplenishBonusSize& bonus) {
    ReplenishInfo* info = replenishPoolInfos[static_cast<std::size_t>(type)].CreateObject();
    info->Num(num);
    info->Timer = replenishDelayTime;
    info->Pos = pos;
    info->ReplenishBonusSize = bonus;
}

int BlockReplenish::drawBonus(const ReplenishInfo& info) const {
    int bonus = DrawPassiveReplenishBonus(passiveReplenishBonusParams);
    if (activeSkillReplenishBonusSize) {
        bonus += activeSkillReplenishBonusSize->GetNum();
    }
    if (info.ReplenishBonusSize) {
        bonus += info.ReplenishBonusSize->GetNum();
    }
    return bonus;
}

void BlockReplenish::CheckReplenish(float dt) {
    for (auto& pool : replenishPoolInfos) {
        // By index: a callback may schedule another refill and grow the pool.
        for (std::size_t i = 0; i < pool.Objects().size(); ++i) {
            // The object is held through a pointer, so this address survives growth of the list
            // during the callback.
            ReplenishInfo* info = pool.Objects()[i].get();
            if (!info->IsActive() || !info->UpdateTimer(dt)) {
                continue;
            }
            // Drawn when the timer runs out, not when scheduled, so it uses the passive and skill
            // bonuses in force now.
            const int bonus = drawBonus(*info);
            if (cbReplenish) {
                cbReplenish(info->Num(), info->Pos, bonus);
            }
            // Released last, after its count, position and bonus have been used.
            pool.ReleaseObject(info);
        }
    }
}

int BlockReplenish::WaitingCount(ReplenishType type) const {
    return replenishPoolInfos[static_cast<std::size_t>(type)].GetActiveCount();
}

}  // namespace Zavel::Scenes::Game::Blocks
