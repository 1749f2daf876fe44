#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

// A straight flight from an entry point towards a destination with physics off; the block is
// handed back to physics at its stop point, a share of its collider height short of the target.
class BlockEntry : public engine::Component {
public:
    enum class EState { None = 0, Entry = 1 };

    void Entry(engine::Vec3 destPos);
    void Entry(engine::Vec3 entryPos, engine::Vec3 destPos);
    void UpdateState(float dt);

    EState State() const { return state; }
    float EntrySpeed() const { return entrySpeed; }
    void EntrySpeed(float speed) { entrySpeed = speed; }
    float EntryHeightRate() const { return entryHeightRate; }
    void EntryHeightRate(float rate) { entryHeightRate = rate; }

private:
    float stopDistance() const;
    void finish(engine::Vec3 pos);

    float entrySpeed = 10.0f;
    float entryHeightRate = 0.25f;
    EState state = EState::None;
    engine::Vec3 destPos;
    engine::Vec3 entryVec;
};

}  // namespace Zavel::Scenes::Game::Blocks
