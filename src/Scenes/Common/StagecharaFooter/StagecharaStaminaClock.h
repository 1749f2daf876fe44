#pragma once

#include <cstdint>

namespace Zavel::Scenes::Common::StagecharaFooter {

// The character-stage stamina as the device counts it between two answers: one back every
// interval until the count would pass the maximum, where the clock stops. A recovery that
// brings the count exactly to the maximum still starts one more interval.
struct StagecharaStaminaClock {
    std::int32_t staminaQty = 0;
    // Unix seconds of the next recovery; 0 or less: none pending.
    std::int64_t staminaUpdateTime = 0;
    std::int64_t needStaminaUpdateTime = 0;
    std::int32_t maxStaminaQty = 0;

    // Counts every recovery due by `nowUnix` at once, in constant time however far behind the
    // clock is; an interval of 0 or less fills to the maximum and stops the clock.
    void CatchUp(std::int64_t nowUnix);
    // Seconds to the next recovery, 0 when none is pending or one is due.
    std::int64_t Remaining(std::int64_t nowUnix) const;
};

}  // namespace Zavel::Scenes::Common::StagecharaFooter
