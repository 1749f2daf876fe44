/*
 * Draws characters for new blocks from a list whose first entry can be given its own chance.
 * DrawExcluding builds on Draw, retrying a limited number of times before it picks directly among
 * the allowed entries.
 */
#include "Scenes/Game/Blocks/BlockCharaDraw.h"

#include <algorithm>

#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Blocks::BlockCharaDraw {

namespace {
constexpr int MaxRedraws = 8;
}

// Two set chances add up: 20 and 30 give 50, while 20 and -1 give 20. With neither set the result
// is -1. The sum is not capped, and from 100 up the main character wins each roll.
int MainCharaChance(int passiveProb, int activeProb) {
    if (passiveProb == -1) {
        return activeProb;
    }
    return activeProb == -1 ? passiveProb : passiveProb + activeProb;
}

int Draw(std::span<const int> list, int mainCharaChance, int exclusionCharaIndex) {
    const int n = static_cast<int>(list.size());
    // Range(a, a) gives a: the main character's [1, n) of a one-entry list would index past it.
    if (n == 0) {
        return NoChara;
    }
    if (n == 1) {
        return list[0];
    }
    auto& random = engine::Random::Shared();
    int index = 0;
    // With a chance of 40, rolls 0 to 39 take entry 0 and the rest share the others evenly. The
    // excluded character can still come out here; filtering is left to DrawExcluding.
    if (exclusionCharaIndex != 0 && mainCharaChance != -1) {
        index = random.Range(0, 100) < mainCharaChance ? 0 : random.Range(1, n);
    } else {
        index = random.Range(0, n);
    }
    return list[static_cast<std::size_t>(index)];
}

int DrawExcluding(std::span<const int> list, int mainCharaChance, int excluded) {
    if (list.empty()) {
        return NoChara;
    }
    for (int i = 0; i < MaxRedraws; ++i) {
        const int chara = Draw(list, mainCharaChance, excluded);
        if (chara != excluded) {
            return chara;
        }
    }
    // Reached, for example, when the main character is excluded but has a chance of 100, so that
    // each redraw returned it.
    const int others = static_cast<int>(
        std::count_if(list.begin(), list.end(), [&](int c) { return c != excluded; }));
    if (others == 0) {
        return excluded;
    }
    int pick = engine::Random::Shared().Range(0, others);
    // The pick counts down on allowed entries only: in {1, 2, 2, 3} without 1, a pick of 1 lands
    // on the second 2. Repeated entries therefore weigh more.
    for (int chara : list) {
        if (chara != excluded && pick-- == 0) {
            return chara;
        }
    }
    return excluded;
}

}  // namespace Zavel::Scenes::Game::Blocks::BlockCharaDraw
