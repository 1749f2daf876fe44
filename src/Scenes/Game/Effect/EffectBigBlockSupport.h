#pragma once

#include <functional>

#include "Scenes/Game/Effect/EffectKinds.h"

namespace Zavel::Scenes::Game::Effect {

// The shot carrying support to the big block: a curve bowing to the right of its line of
// flight, slow at first, its up axis along the flight; its action runs once when it arrives.
class EffectBigBlockSupport : public EffectParticle {
public:
    // Template data.
    void SetMidVerticalVecPow(float value) { midVerticalVecPow = value; }
    void SetStartGoalPos(engine::Vec3 start, engine::Vec3 goal);
    void SetEndCallback(std::function<void(engine::Vec3)> callback) {
        endCallback = std::move(callback);
    }
    engine::Vec3 MidPos() const { return midPos; }
    void UpdateProc(float dt) override;
    void EndCallback() override;

private:
    float midVerticalVecPow = 1;
    std::function<void(engine::Vec3)> endCallback;
    engine::Vec3 startPos;
    engine::Vec3 goalPos;
    engine::Vec3 midPos;
};

}  // namespace Zavel::Scenes::Game::Effect
