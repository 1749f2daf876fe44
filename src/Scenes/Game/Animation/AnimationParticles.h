#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/effects/particle_system.h"

namespace Zavel::Scenes::Game::Animation {

using AnimationParticles = std::vector<engine::Ref<engine::ParticleSystem>>;

// Every particle system under the animation's node, inactive ones included.
inline AnimationParticles CollectParticles(const engine::SceneObject& node) {
    AnimationParticles particles;
    for (auto* particle : node.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles.emplace_back(particle);
    }
    return particles;
}

// A pause holds the particles of a node that is shown; anything else lets them play.
inline void PauseParticles(const AnimationParticles& particles, const engine::SceneObject& node,
                           bool pause) {
    const bool hold = pause && node.ActiveInHierarchy();
    for (const auto& ref : particles) {
        if (engine::ParticleSystem* particle = ref.Get()) {
            if (hold) {
                particle->Pause();
            } else {
                particle->Play();
            }
        }
    }
}

}  // namespace Zavel::Scenes::Game::Animation
