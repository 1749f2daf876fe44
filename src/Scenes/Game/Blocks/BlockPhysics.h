#pragma once

#include <vector>

#include "Scenes/Game/Blocks/BlockTypeParam.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class PolygonCollider2D;
class Rigidbody2D;
}  // namespace engine

namespace Zavel::Scenes::Game::Blocks {

// A block's body: collider scaling, mass by size, freezing, and sleep and pause that keep the
// body's velocities for the wake-up.
class BlockPhysics : public engine::Component {
public:
    void Init(bool isSleepWithFreeze);
    void UpdateParam(int size, const BlockTypeParam& param);
    void SetColliderEnable(bool set);
    void SetColliderScale(float scale);
    float ColliderScale() const { return colliderScale; }
    // The node's X scale plus the collider's own factor: a sum, as the big block's growth uses it.
    float ColliderTransScale() const;
    float ColliderWidth() const { return colliderBaseWidth * ColliderTransScale(); }
    float ColliderHeight() const { return colliderBaseHeight * ColliderTransScale(); }
    void Freeze(bool freeze);
    void Simulated(bool simulated);
    bool IsKinematic() const;
    void IsKinematic(bool kinematic);
    void AddForce(engine::Vec2 force);
    void AddTorque(float torque);
    void MovePosition(engine::Vec2 offset);
    void SetSleep(bool sleep);
    void SetPause(bool pause);

    engine::PolygonCollider2D* Collider() const;
    engine::Rigidbody2D* Body() const;

private:
    void updateSleep();

    std::vector<engine::Vec2> colliderPointsBase;
    std::vector<engine::Vec2> colliderPointsScale;
    float colliderScale = 1.0f;
    engine::Vec2 pauseVelocity;
    float pauseAngularVelocity = 0.0f;
    float colliderBaseWidth = 0.0f;
    float colliderBaseHeight = 0.0f;
    bool isPause = false;
    bool isSleep = false;
    bool isSleepWithFreeze = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
