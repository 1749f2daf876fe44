#pragma once

#include <cmath>

namespace Zavel::Scenes::Game::UI::SkillCard {

// Where a looping clip of `length` seconds stands at `sceneTime`, as a normalised time, so that
// every button that loops it shows one phase whenever it started. A clip without length plays
// from its start.
inline float LoopPhase(double sceneTime, double length) {
    if (!(length > 0) || !std::isfinite(length) || !std::isfinite(sceneTime)) {
        return 0;
    }
    return static_cast<float>(std::fmod(sceneTime, length) / length);
}

}  // namespace Zavel::Scenes::Game::UI::SkillCard
