#pragma once

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockManager;
}

// What the game manager asks of the play's touch input. The input reads the touch list itself,
// so a scene change that switches multi-touch off is enough to keep a second finger out.
class IGameInput {
public:
    enum class EState { Wait = 0, Touch = 1, End = 2 };

    virtual ~IGameInput() = default;
    virtual void Init(Blocks::BlockManager* blockManager) = 0;
    // Reads the frame's touches.
    virtual void UpdateInput(float dt) = 0;
    // Runs the current input state: selection, chaining, release.
    virtual void UpdateState(float dt) = 0;
    virtual EState State() const = 0;
    virtual void SetState(EState state) = 0;
};

}  // namespace Zavel::Scenes::Game
