/*
 * Flies an effect along a bowed path from start to goal, turning it to face its motion.
 * SetStartGoalPos must come first, as it works out the control point that UpdateProc feeds to the
 * curve at each step. EndCallback reports the goal.
 */
#include "Scenes/Game/Effect/EffectBigBlockSupport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Common/Utility/MathfUtility.h"

namespace Zavel::Scenes::Game::Effect {

void EffectBigBlockSupport::SetStartGoalPos(engine::Vec3 start, engine::Vec3 goal) {
    startPos = {start.x, start.y, 0};
    goalPos = {goal.x, goal.y, 0};
    const engine::Vec3 mid = (startPos + goalPos) * 0.5f;
    const engine::Vec3 line = goalPos - startPos;
    const float length = line.Length();
    // A shot whose start is its goal has no line of flight: no bow, it stays where it is.
    const engine::Vec3 d = length > 0 ? line * (1 / length) : engine::Vec3{};
    // The bow is at right angles to the flight: flying straight right, d is (1, 0) and the control
    // point drops by midVerticalVecPow.
    midPos = mid + engine::Vec3{d.y, -d.x, 0} * midVerticalVecPow;
    midPos.x = std::min(midPos.x, goalPos.x);
}

void EffectBigBlockSupport::UpdateProc(float dt) {
    EffectParticle::UpdateProc(dt);
    if (LifeTime() <= 0) {
        return;
    }
    const float p = std::min(Timer() / LifeTime(), 1.0f);
    // Squaring makes the shot gather speed: at half its life the curve is only at 0.25.
    const engine::Vec2 point = Zavel::Common::Utility::MathfUtility::B_SplineCurve(
        {startPos.x, startPos.y}, {midPos.x, midPos.y}, {goalPos.x, goalPos.y}, p * p);
    const engine::Vec3 before = Trans().LocalPosition();
    const engine::Vec3 after{point.x, point.y, 0};
    Trans().SetLocalPosition(after);
    // A step without movement has no direction, so the last angle stays.
    if (after != before) {
        const float degrees =
            std::atan2(after.y - before.y, after.x - before.x) * 180 / std::numbers::pi_v<float>;
        Trans().SetLocalEulerAngles({0, 0, degrees + 90});
    }
}

void EffectBigBlockSupport::EndCallback() {
    if (endCallback) {
        // Emptied before the call, so it runs once and may set a new callback itself.
        auto callback = std::move(endCallback);
        endCallback = nullptr;
        callback(goalPos);
    }
}

}  // namespace Zavel::Scenes::Game::Effect
