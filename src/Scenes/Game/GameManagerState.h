#pragma once

namespace Zavel::Scenes::Game {

class GameManager;

// One phase of a play. The manager starts it when it becomes current, steps it once a frame and
// ends it when another replaces it.
class GameManagerState {
public:
    explicit GameManagerState(GameManager& manager) : manager(manager) {}
    virtual ~GameManagerState() = default;

    virtual void StartState() {}
    virtual void EndState() {}
    virtual void UpdateState(float /*dt*/) {}

protected:
    GameManager& manager;
};

}  // namespace Zavel::Scenes::Game
