/*
 * Drives the polygon collider and rigid body found on the owner, looking them up on use instead of
 * storing pointers. Init comes first: it copies the collider's points, from which later scalings
 * are built. Sleep and pause are two separate flags that meet in updateSleep, which stores the
 * motion and stops the body, or wakes it and restores the motion.
 */
#include "Scenes/Game/Blocks/BlockPhysics.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace Zavel::Scenes::Game::Blocks {

engine::PolygonCollider2D* BlockPhysics::Collider() const {
    return Owner().GetComponent<engine::PolygonCollider2D>();
}

engine::Rigidbody2D* BlockPhysics::Body() const {
    return Owner().GetComponent<engine::Rigidbody2D>();
}

void BlockPhysics::Init(bool sleepWithFreeze) {
    isPause = false;
    isSleep = false;
    isSleepWithFreeze = sleepWithFreeze;
    // Takes the outline the collider holds at this moment, so the points must already be set. The
    // scaled buffer gets the same length, since SetColliderScale writes it by index.
    colliderPointsBase = Collider()->Points();
    colliderPointsScale.resize(colliderPointsBase.size());
    // The extents always include the node's origin.
    float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
    // With the zero start values, points whose x runs from 1 to 3 give a width of 3, not 2.
    for (const auto& p : colliderPointsBase) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    colliderBaseWidth = maxX - minX;
    colliderBaseHeight = maxY - minY;
    SetColliderScale(1.0f);
}

void BlockPhysics::UpdateParam(int size, const BlockTypeParam& param) {
    Collider()->SetPoints(param.ColliderPoints());
    Body()->SetMass(param.CalcMass(size));
}

void BlockPhysics::SetColliderEnable(bool set) {
    Collider()->SetEnabled(set);
}

void BlockPhysics::SetColliderScale(float scale) {
    colliderScale = scale;
    // Scales from the untouched base points, so factors replace one another: 2 and then 3 gives
    // three times the base, not six.
    for (std::size_t i = 0; i < colliderPointsBase.size(); ++i) {
        colliderPointsScale[i] = colliderPointsBase[i] * scale;
    }
    Collider()->SetPoints(colliderPointsScale);
}

float BlockPhysics::ColliderTransScale() const {
    return Owner().GetTransform().LocalScale().x + colliderScale;
}

void BlockPhysics::Freeze(bool freeze) {
    Body()->SetConstraints(freeze ? engine::FreezeAll : engine::FreezeNone);
}

void BlockPhysics::Simulated(bool simulated) {
    Body()->SetSimulated(simulated);
}

bool BlockPhysics::IsKinematic() const {
    return Body()->IsKinematic();
}

void BlockPhysics::IsKinematic(bool kinematic) {
    Body()->SetKinematic(kinematic);
}

void BlockPhysics::AddForce(engine::Vec2 force) {
    Body()->AddForce(force, engine::ForceMode2D::Impulse);
}

void BlockPhysics::AddTorque(float torque) {
    Body()->AddTorque(torque, engine::ForceMode2D::Impulse);
}

void BlockPhysics::MovePosition(engine::Vec2 offset) {
    // The offset is relative to the transform's current position; z plays no part.
    const engine::Vec3 p = Owner().GetTransform().Position();
    Body()->MovePosition(engine::Vec2{p.x, p.y} + offset);
}

void BlockPhysics::SetSleep(bool sleep) {
    isSleep = sleep;
    updateSleep();
}

void BlockPhysics::SetPause(bool pause) {
    isPause = pause;
    updateSleep();
}

void BlockPhysics::updateSleep() {
    auto* body = Body();
    // Either flag is enough to hold the body, so clearing one wakes it only if the other is off
    // too.
    const bool frozen = isSleep || isPause;
    if (frozen) {
        // Both velocities are read before Sleep and written back after WakeUp, so the motion
        // resumes whatever sleeping does to them.
        pauseVelocity = body->Velocity();
        pauseAngularVelocity = body->AngularVelocity();
        body->Sleep();
    } else {
        body->WakeUp();
        body->SetVelocity(pauseVelocity);
        body->SetAngularVelocity(pauseAngularVelocity);
    }
    if (isSleepWithFreeze) {
        Freeze(frozen);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
