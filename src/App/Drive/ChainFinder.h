#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Zavel::App::Drive {

// Finds chains on the open play's board as a person sees them: blocks of one picture that
// touch in a row where a finger reaches them, on the field between the HUD's bars and under no
// widget. Which of the board's chains is taken is drawn from its own seeded generator, so that
// a drive replays.
class ChainFinder {
public:
    explicit ChainFinder(std::uint64_t seed) : random(seed) {}

    // The screen points of one chain of the board's shortest chain length or longer, first
    // block first; none while no play takes touches or its board holds no chain at rest.
    std::optional<std::vector<engine::Vec2>> Find();

private:
    engine::Random random;
};

}  // namespace Zavel::App::Drive
