/*
 * Supplies the uniform number behind the weighted draws, in 32 or 64 bits depending on the sum.
 */
#include "Scenes/Game/Skill/SkillParamBase.h"

#include <limits>

#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

std::int64_t SkillParamBase::DrawBelow(std::int64_t sum) {
    engine::Random& random = engine::Random::Shared();
    if (sum <= 0) {
        return 0;
    }
    if (sum <= std::numeric_limits<int>::max()) {
        return random.Range(0, static_cast<int>(sum));
    }
    // Sums past 32 bits draw whole 64-bit numbers, rejecting the uneven top end.
    const auto bound = static_cast<std::uint64_t>(sum);
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    // A multiple of bound, so each remainder is equally likely: if max were 9 and bound 4, limit
    // would be 8, and draws of 8 or 9 are repeated.
    const std::uint64_t limit = max - max % bound;
    while (true) {
        // A separate statement fixes which word is drawn first.
        const std::uint64_t high = random.NextUInt32();
        const std::uint64_t draw = (high << 32) | random.NextUInt32();
        if (draw < limit) {
            return static_cast<std::int64_t>(draw % bound);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
