#pragma once

#include <vector>

#include "engine/core/color.h"

namespace engine {

struct ParticleBurst {
    float time = 0;  // seconds into the cycle
    int count = 0;
};

// How a particle system emits and moves its particles. Particles leave the system's position
// (within `radius`) in a direction within `arc` degrees counter-clockwise from +x, and move in
// world space.
struct ParticleSettings {
    float duration = 5;  // seconds of one cycle
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::White();
    float gravityModifier = 0;  // times 9.81 units/s² downwards
    float simulationSpeed = 1;
    float rateOverTime = 10;  // particles a second while the cycle runs
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;
    float radius = 0;
    float arc = 360;
    unsigned seed = 1;
};

}  // namespace engine
