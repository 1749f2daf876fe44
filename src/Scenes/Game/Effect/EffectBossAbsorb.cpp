/*
 * Plays the particles through a sequence of speeds while fading them out. Enabling resets the
 * phase and both timers and sums the total fade time; each engine update then advances the phase
 * and sets the alpha. Both rest on the duration read from the first particle system when the
 * template is prepared.
 */
#include "Scenes/Game/Effect/EffectBossAbsorb.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/scene_object.h"

#include "engine/core/time.h"

namespace Zavel::Scenes::Game::Effect {

void EffectBossAbsorb::InitTemplateProperty() {
    EffectParticle::InitTemplateProperty();
    duration = Particles().empty() || !Particles()[0].Get() ? 0 : Particles()[0].Get()->Duration();
}

void EffectBossAbsorb::SetSpeed(std::vector<float> speeds) {
    // A speed of 0 would hold the first phase for ever and divide the fade by zero.
    if (speeds.empty() ||
        std::any_of(speeds.begin(), speeds.end(), [](float s) { return !(s > 0); })) {
        throw std::invalid_argument(Owner().Name() + ": absorb speeds must be given and above 0");
    }
    speed = std::move(speeds);
}

float EffectBossAbsorb::GetSpeed(int index) const {
    if (speed.empty()) {
        return 1;
    }
    return speed[static_cast<std::size_t>(std::min(static_cast<int>(speed.size()) - 1, index))];
}

void EffectBossAbsorb::OnEnable() {
    EffectParticle::OnEnable();
    speedTimer = 0;
    speedIndex = 0;
    currentSpeed = GetSpeed(0);
    SetPlaybackSpeed(currentSpeed);
    SetAlpha(1);
    allTimer = 0;
    allTime = 0;
    for (float s : speed) {
        // A phase lasts the duration divided by its speed: duration 2 with speeds 1 and 2 gives 2
        // + 1 = 3.
        allTime += duration / s;
    }
}

void EffectBossAbsorb::OnUpdate() {
    Absorb(static_cast<float>(engine::Time::DeltaTime()));
}

void EffectBossAbsorb::Absorb(float frameTime) {
    if (IsPaused()) {
        return;
    }
    speedTimer += frameTime;
    if (speedTimer > duration / currentSpeed) {
        ++speedIndex;
        currentSpeed = GetSpeed(speedIndex);
        SetPlaybackSpeed(currentSpeed);
        speedTimer = 0;
    }
    allTimer += frameTime;
    // Without speeds or a duration the total is 0, and the alpha goes straight to 0 rather than
    // through a division by zero.
    SetAlpha(allTime > 0 ? std::max(0.0f, 1 - allTimer / allTime) : 0.0f);
}

}  // namespace Zavel::Scenes::Game::Effect
