#pragma once

#include "engine/animation/animator.h"

namespace Zavel::Scenes::Game::Effect {

// A number effect starts with its entry animation every time it is taken from its pool.
inline void PlayNumberEntry(engine::Animator* animator) {
    static const engine::AnimatorKey entryState{"Base Layer.Entry"};
    if (animator && animator->Controller()) {
        animator->Play(entryState, 0, 0);
    }
}

}  // namespace Zavel::Scenes::Game::Effect
