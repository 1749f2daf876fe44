#pragma once

namespace Zavel::Scenes::Game {

class GameInput;

// One state of the play's input; the base does nothing.
class GameInputState {
public:
    explicit GameInputState(GameInput& gameInput) : gameInput(gameInput) {}
    virtual ~GameInputState() = default;

    virtual void StartState() {}
    virtual void EndState() {}
    virtual void UpdateState(float /*dt*/) {}

protected:
    GameInput& gameInput;
};

}  // namespace Zavel::Scenes::Game
