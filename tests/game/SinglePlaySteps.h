#pragma once

#include <vector>

#include "Scenes/Game/GameManagerSingle.h"
#include "engine/testing/harness.h"

namespace Zavel::Scenes::Game {

// Steps frames of dt until the manager is in `target` (at most `seconds`), noting each new
// state at the end of `states`.
inline bool StepUntilState(engine::testing::Harness& h, const GameManagerSingle& manager,
                           GameManagerSingle::EState target,
                           std::vector<GameManagerSingle::EState>& states, double seconds,
                           float dt) {
    for (int frame = 0; frame < static_cast<int>(seconds / dt); ++frame) {
        if (manager.State() == target) {
            return true;
        }
        h.StepFrames(1, dt);
        if (manager.State() != states.back()) {
            states.push_back(manager.State());
        }
    }
    return manager.State() == target;
}

}  // namespace Zavel::Scenes::Game
