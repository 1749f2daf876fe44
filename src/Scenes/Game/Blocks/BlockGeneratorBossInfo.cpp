/*
 * Decides from the play clock when a boss is announced and when it enters, and works out where.
 * Create checks the master data and passes a usable boss to Init, which starts the schedule
 * afresh. UpdateTiming then takes the clock before and after each step: it measures the wait from
 * bossLastTime, and bossReplenishCount selects the first or the repeat interval. Its result only
 * flags what is due; the caller shows the warning and makes the boss.
 */
#include "Scenes/Game/Blocks/BlockGeneratorBossInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Common/Error/ServerLog.h"
#include "engine/core/random.h"
#include "engine/text/format.h"

namespace Zavel::Scenes::Game::Blocks {

using Zavel::Common::Error::ServerLog;

std::optional<BlockGeneratorBossInfo> BlockGeneratorBossInfo::Create(
    const std::optional<Zavel::Common::Master::Data::BossMaster>& boss) {
    // The presence test comes first, so the fields are read only when there is a boss. Times of 0
    // pass.
    const bool valid = boss && boss->initSize >= 1 && boss->maxSize >= 1 && boss->bonusSize >= 0 &&
                       boss->appearSec >= 0 && boss->reappearSec >= 0;
    if (!valid) {
        const std::string message =
            boss ? engine::Format(
                       "boss {0} unusable: initSize={1} maxSize={2} bonusSize={3} "
                       "appearSec={4} reappearSec={5}",
                       boss->bossId, boss->initSize, boss->maxSize, boss->bonusSize,
                       boss->appearSec, boss->reappearSec)
                 : std::string("boss play without a boss on the first challenge");
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException, message,
                             ServerLog::ExcludeType::TagAndMessageEqual);
        return std::nullopt;
    }
    BlockGeneratorBossInfo info;
    info.Init(*boss);
    return info;
}

void BlockGeneratorBossInfo::Init(const Zavel::Common::Master::Data::BossMaster& boss) {
    appearSec = boss.appearSec;
    reappearSec = boss.reappearSec;
    initSize = boss.initSize;
    maxSize = boss.maxSize;
    explosionBonusSize = boss.bonusSize;
    // With time and count at 0 the first wait is appearSec from clock 0: for 30, the warning is
    // due at 27 and the boss at 30.
    bossLastTime = 0.0f;
    bossReplenishCount = 0;
    isBossEnable = true;
    bossEntryPos = {0.0f, 0.0f};
}

namespace {

// The engine's float tolerance for "the play clock did not move".
bool Approximately(float a, float b) {
    const float scale = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the clock: at 100 seconds, times less than about 0.0001 apart count
    // as equal.
    return std::fabs(a - b) < std::max(1e-6f * scale, 8.0f * std::numeric_limits<float>::epsilon());
}

engine::Vec2 RandomDirection() {
    auto& random = engine::Random::Shared();
    const float x = random.Range(-10.0f, 10.0f);
    const float y = random.Range(-10.0f, 10.0f);
    const float length = std::sqrt(x * x + y * y);
    // A draw of exactly (0, 0) has no direction, so it becomes straight up instead of dividing by
    // 0.
    return length > 0.0f ? engine::Vec2{x / length, y / length} : engine::Vec2{0.0f, 1.0f};
}

}  // namespace

BlockGeneratorBossInfo::TimingResult BlockGeneratorBossInfo::UpdateTiming(float previousTime,
                                                                          float elapsedTime,
                                                                          bool bossOnBoard,
                                                                          bool warningHeld,
                                                                          float replenishBaseDist) {
    TimingResult result;
    if (Approximately(previousTime, elapsedTime) || !isBossEnable) {
        return result;
    }
    if (bossOnBoard) {
        // Pushing the mark forward while the boss stays makes reappearSec count from the last step
        // that saw it.
        bossLastTime = elapsedTime;
        return result;
    }
    // Readiness stays true until the boss comes, so without the warningHeld test the entry point
    // would be redrawn on later steps.
    if (CheckEntryReadyTime(elapsedTime) && !warningHeld) {
        const engine::Vec2 dir =
            bossReplenishCount == 0 ? engine::Vec2{0.0f, 1.0f} : RandomDirection();
        bossEntryPos = {dir.x * replenishBaseDist, dir.y * replenishBaseDist};
        result.warning = true;
    }
    if (CheckEntryTime(elapsedTime)) {
        result.appear = true;
        // Raised after both checks, so this step still used the old interval; from now on
        // reappearSec applies and directions are random.
        AddReplenishCount(1);
    }
    return result;
}

bool BlockGeneratorBossInfo::CheckEntryReadyTime(float elapsedTime) const {
    return elapsedTime - bossLastTime >=
           static_cast<float>(createInterval()) - CreateEntryEffectBeforeTime;
}

bool BlockGeneratorBossInfo::CheckEntryTime(float elapsedTime) const {
    return elapsedTime - bossLastTime >= static_cast<float>(createInterval());
}

engine::Vec2 BlockGeneratorBossInfo::CalcEntryEffectPos(engine::Vec2 e, float halfViewWidth) {
    const float dist = e.y >= 0.0f ? CreateEntryEffectDistTop : CreateEntryEffectDistBottom;
    const float length = std::sqrt(e.x * e.x + e.y * e.y);
    // An entry point at the origin has no direction: warn from straight above.
    const engine::Vec2 dir =
        length > 0.0f ? engine::Vec2{e.x / length, e.y / length} : engine::Vec2{0.0f, 1.0f};
    const float w = std::max(halfViewWidth, 0.0f);
    // Only x is clamped. For e = (3, 4) the direction is (0.6, 0.8) and the point (2.7, 3.6); a
    // half width of 2 makes it (2, 3.6).
    return {std::clamp(dir.x * dist, -w, w), dir.y * dist};
}

}  // namespace Zavel::Scenes::Game::Blocks
