#include "Scenes/Game/Blocks/BlockEntry.h"

#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockEntry::Entry(engine::Vec3 dest) {
    Entry(Owner().GetTransform().LocalPosition(), dest);
}

void BlockEntry::Entry(engine::Vec3 entryPos, engine::Vec3 dest) {
    Owner().GetComponent<BlockPhysics>()->Simulated(false);
    auto& transform = Owner().GetTransform();
    transform.SetLocalPosition(entryPos);
    engine::Vec3 euler = transform.LocalEulerAngles();
    euler.z = 0.0f;
    transform.SetLocalEulerAngles(euler);
    destPos = dest;
    const engine::Vec3 flat{dest.x - entryPos.x, dest.y - entryPos.y, 0.0f};
    const float length = flat.Length();
    entryVec = length > 0.0f ? flat * (1.0f / length) : engine::Vec3{};
    state = EState::Entry;
    // Already inside the stop distance (or at the destination): there is nothing to fly.
    if (length <= stopDistance()) {
        finish(length > 0.0f ? dest - entryVec * stopDistance() : dest);
    }
}

void BlockEntry::UpdateState(float dt) {
    if (state != EState::Entry) {
        return;
    }
    const engine::Vec3 pos = Owner().GetTransform().LocalPosition();
    const engine::Vec3 d{destPos.x - pos.x, destPos.y - pos.y, 0.0f};
    const float t = stopDistance();
    // Distance left to the stop point along the line of approach; a long step stops there
    // instead of carrying the block past its destination.
    const float ahead = d.x * entryVec.x + d.y * entryVec.y - t;
    const float step = entrySpeed * dt;
    if (step >= ahead) {
        finish(destPos - entryVec * t);
        return;
    }
    Owner().GetTransform().SetLocalPosition(pos + entryVec * step);
}

float BlockEntry::stopDistance() const {
    return Owner().GetComponent<BlockPhysics>()->ColliderHeight() * entryHeightRate;
}

void BlockEntry::finish(engine::Vec3 pos) {
    Owner().GetComponent<BlockPhysics>()->Simulated(true);
    Owner().GetTransform().SetLocalPosition(pos);
    state = EState::None;
}

}  // namespace Zavel::Scenes::Game::Blocks
