/*
 * Moves an object from where it stands to a goal over a set time. A SetSmoothMove call stores the
 * start and the offset to the goal, and UpdateProc then places the object from those two at each
 * step. The axes value says which coordinates move and also whether a move is running.
 */
#include "Scenes/Game/Effect/EasePosition.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

void EasePosition::start(Axes moveAxes, float time) {
    moveTime = time;
    moveTimer = 0;
    axes = moveAxes;
}

void EasePosition::SetSmoothMove(float posX, float posY, float time) {
    startPos = Owner().GetTransform().LocalPosition();
    movePos = {posX - startPos.x, posY - startPos.y, 0};
    start(Axes::XY, time);
}

void EasePosition::SetSmoothMoveX(float posX, float time) {
    startPos = Owner().GetTransform().LocalPosition();
    movePos = {posX - startPos.x, 0, 0};
    start(Axes::X, time);
}

void EasePosition::SetSmoothMoveY(float posY, float time) {
    startPos = Owner().GetTransform().LocalPosition();
    movePos = {0, posY - startPos.y, 0};
    start(Axes::Y, time);
}

// The offset is taken from the original start, not the present place, and a finished move is not
// started again.
void EasePosition::SetSmoothMovePos(float posX, float posY) {
    movePos = {posX - startPos.x, posY - startPos.y, 0};
}

void EasePosition::UpdateProc(float dt) {
    if (axes == Axes::None) {
        return;
    }
    moveTimer += dt;
    // Clamped, so the last step lands on the goal instead of short of it (the curve turns back
    // past 1); a move time of 0 or less jumps there.
    const float t = moveTime > 0 ? std::min(moveTimer / moveTime, 1.0f) : 1.0f;
    // Half the time covers three quarters of the way: 0.5 * 1.5 = 0.75.
    const float eased = t * (2 - t);
    engine::Transform& trans = Owner().GetTransform();
    engine::Vec3 p = trans.LocalPosition();
    // A move on one axis leaves the other coordinate as it finds it, so something else may drive
    // that one.
    if (axes != Axes::Y) {
        p.x = startPos.x + movePos.x * eased;
    }
    if (axes != Axes::X) {
        p.y = startPos.y + movePos.y * eased;
    }
    if (axes == Axes::XY) {
        p.z = 0;
    }
    trans.SetLocalPosition(p);
    if (moveTimer >= moveTime) {
        axes = Axes::None;
    }
}

}  // namespace Zavel::Scenes::Game::Effect
