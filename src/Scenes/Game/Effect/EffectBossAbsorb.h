#pragma once

#include <vector>

#include "Scenes/Game/Effect/EffectKinds.h"

namespace Zavel::Scenes::Game::Effect {

// The boss's absorb: its particles run through the template's speeds, one particle duration per
// speed (the last repeats), fading out linearly over the sum of those durations.
class EffectBossAbsorb : public EffectParticle {
public:
    // Template data; throws std::invalid_argument unless there is a speed and every one is
    // above 0.
    void SetSpeed(std::vector<float> speeds);
    const std::vector<float>& Speed() const { return speed; }
    void InitTemplateProperty() override;
    float GetSpeed(int index) const;
    float CurrentSpeed() const { return currentSpeed; }
    // One frame of the fade, run by the engine while the effect is active.
    void Absorb(float frameTime);

protected:
    void OnEnable() override;
    void OnUpdate() override;

private:
    std::vector<float> speed;
    int speedIndex = 0;
    float duration = 0;
    float speedTimer = 0;
    float currentSpeed = 1;
    float allTimer = 0;
    float allTime = 0;
};

}  // namespace Zavel::Scenes::Game::Effect
