#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Effect {

// An eased move of its object's local position, quick at first and slowing to the goal.
class EasePosition : public engine::Component {
public:
    bool IsAction() const { return axes != Axes::None; }
    bool IsEaseMove() const { return IsAction(); }
    void UpdateProc(float dt);
    void SetSmoothMove(float posX, float posY, float time);
    void SetSmoothMove(engine::Vec3 pos, float time) { SetSmoothMove(pos.x, pos.y, time); }
    void SetSmoothMoveX(float posX, float time);
    void SetSmoothMoveY(float posY, float time);
    // A new goal for the running move; its timer goes on.
    void SetSmoothMovePos(float posX, float posY);

private:
    enum class Axes { None, XY, X, Y };
    void start(Axes moveAxes, float time);

    engine::Vec3 startPos;
    engine::Vec3 movePos;
    float moveTime = 0;
    float moveTimer = 0;
    Axes axes = Axes::None;
};

}  // namespace Zavel::Scenes::Game::Effect
