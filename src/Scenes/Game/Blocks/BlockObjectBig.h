#pragma once

#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

// The multiplayer big block: it drops in from above, grows its collider, and later leaves upwards.
class BlockObjectBig : public BlockObjectChara {
public:
    enum class EBigState { Wait = 0, Entry = 1, Scale = 2, Move = 3, Exit = 4 };

    bool IsReceiveExplosionBonus(const BlockObject& block) const override;
    void UpdateState(float dt) override;

    void Entry(engine::Vec3 destPos);
    void Exit();
    EBigState BigState() const { return bigState; }

private:
    void setLocalY(float y);
    float localY() const;

    EBigState bigState = EBigState::Wait;
    float scaleTimer = 0.0f;
    engine::Vec3 destPos;
    float entrySpeed = 10.0f;
    float entryPositionY = 10.0f;
    float entryHeightRate = 0.25f;
    float scaleSpeed = 10.0f;
    float exitSpeed = 5.0f;
    float exitPositionY = 6.5f;
};

}  // namespace Zavel::Scenes::Game::Blocks
