/*
 * Advances a stamina count by whole intervals using arithmetic instead of a loop, and tells the
 * seconds left to the next one.
 */
#include "Scenes/Common/StagecharaFooter/StagecharaStaminaClock.h"

#include <algorithm>

namespace Zavel::Scenes::Common::StagecharaFooter {

void StagecharaStaminaClock::CatchUp(std::int64_t nowUnix) {
    if (staminaUpdateTime <= 0 || staminaUpdateTime > nowUnix) {
        return;
    }
    const auto stop = [this] {
        staminaQty = maxStaminaQty;
        staminaUpdateTime = 0;
    };
    if (needStaminaUpdateTime <= 0) {
        stop();
        return;
    }
    // The 1 is the recovery at `staminaUpdateTime` itself. At 700 seconds past it with an interval
    // of 300, 3 are due and the next lies 200 seconds ahead.
    const std::int64_t due = (nowUnix - staminaUpdateTime) / needStaminaUpdateTime + 1;
    // The recovery that takes the count past the maximum stops the clock.
    const std::int64_t untilPast =
        std::max<std::int64_t>(1, std::int64_t{maxStaminaQty} - staminaQty + 1);
    // With 3 of 5, two due recoveries give 5 and keep the clock running; a third stops it.
    if (due >= untilPast) {
        stop();
        return;
    }
    staminaQty = static_cast<std::int32_t>(staminaQty + due);
    staminaUpdateTime += due * needStaminaUpdateTime;
}

std::int64_t StagecharaStaminaClock::Remaining(std::int64_t nowUnix) const {
    if (staminaUpdateTime <= 0) {
        return 0;
    }
    return std::max<std::int64_t>(0, staminaUpdateTime - nowUnix);
}

}  // namespace Zavel::Scenes::Common::StagecharaFooter
