/*
 * Names the marker values that stand for a missing index, size or score.
 */
#pragma once

#include <cstdint>
#include <limits>

namespace Zavel::Scenes::Game {

// The play's "none" values.
struct GameDefine {
    static constexpr int InvalidCharaIndex = -1;
    static constexpr int InvalidSceneCardIndex = -1;
    static constexpr int InvalidSkillIndex = -1;
    // The lowest 64-bit value, so 0 and -1 remain usable as scores; subtracting from it would
    // overflow.
    static constexpr std::int64_t InvalidScore = std::numeric_limits<std::int64_t>::min();
    static constexpr int InvalidReplenishCharaIndexProb = -1;
    static constexpr int InvalidExplosionSize = -1;
};

}  // namespace Zavel::Scenes::Game
