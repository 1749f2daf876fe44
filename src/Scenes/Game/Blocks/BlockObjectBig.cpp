/*
 * Moves a large character block by a small state machine that runs after the normal block update.
 * Entry starts the drop, UpdateState carries it through landing and collider growth to Move, and
 * Exit starts the rise that ends with the Dead flag. Simulation is off while the code itself
 * drives the height.
 */
#include "Scenes/Game/Blocks/BlockObjectBig.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

bool BlockObjectBig::IsReceiveExplosionBonus(const BlockObject& block) const {
    return (bigState == EBigState::Scale || bigState == EBigState::Move) &&
           BlockObjectChara::IsReceiveExplosionBonus(block);
}

void BlockObjectBig::Entry(engine::Vec3 dest) {
    // A call during Entry, Scale or Move changes nothing, so a running drop keeps its destination;
    // a leaving block may enter again.
    if (bigState != EBigState::Wait && bigState != EBigState::Exit) {
        return;
    }
    Physics().Simulated(false);
    auto& transform = Owner().GetTransform();
    setLocalY(entryPositionY);
    engine::Vec3 euler = transform.LocalEulerAngles();
    euler.z = 0.0f;
    transform.SetLocalEulerAngles(euler);
    scaleTimer = 0.0f;
    destPos = dest;
    bigState = EBigState::Entry;
}

void BlockObjectBig::Exit() {
    if (bigState == EBigState::Exit) {
        return;
    }
    Physics().Simulated(false);
    bigState = EBigState::Exit;
}

void BlockObjectBig::UpdateState(float dt) {
    if (!IsUpdateRunning()) {
        return;
    }
    BlockObjectChara::UpdateState(dt);
    switch (bigState) {
        case EBigState::Entry: {
            setLocalY(localY() - entrySpeed * dt);
            // With a collider height of 2, h is 0.5: for a destination y of 1 the block lands at
            // 1.5 or below and is set to exactly 1.5, which removes a long frame's overshoot.
            const float h = Physics().ColliderHeight() * entryHeightRate;
            if (localY() - h <= destPos.y) {
                Physics().Simulated(true);
                Physics().SetColliderScale(0.0f);
                setLocalY(destPos.y + h);
                bigState = EBigState::Scale;
            }
            break;
        }
        case EBigState::Scale:
            scaleTimer += dt;
            // At speed 10 the collider is full after 0.1 seconds; the cap keeps a long frame from
            // exceeding 1.
            Physics().SetColliderScale(std::min(scaleTimer * scaleSpeed, 1.0f));
            if (Physics().ColliderScale() >= 1.0f) {
                bigState = EBigState::Move;
            }
            break;
        case EBigState::Exit:
            setLocalY(localY() + exitSpeed * dt);
            if (localY() >= exitPositionY) {
                SetFlag(EFlags::Dead);
                Physics().Simulated(true);
            }
            break;
        case EBigState::Wait:
        case EBigState::Move:
            break;
    }
}

void BlockObjectBig::setLocalY(float y) {
    auto& transform = Owner().GetTransform();
    engine::Vec3 p = transform.LocalPosition();
    p.y = y;
    transform.SetLocalPosition(p);
}

float BlockObjectBig::localY() const {
    return Owner().GetTransform().LocalPosition().y;
}

}  // namespace Zavel::Scenes::Game::Blocks
