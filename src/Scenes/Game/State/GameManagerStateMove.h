#pragma once

#include "Scenes/Game/GameManagerState.h"

namespace Zavel::Scenes::Game {

// Free play: the board moves, the clock runs and touches chain blocks until the play's end.
class GameManagerStateMove : public GameManagerState {
public:
    // start: the start animation may still run.
    enum class EState { start = 0, move = 1 };

    using GameManagerState::GameManagerState;
    void StartState() override;
    void UpdateState(float dt) override;
    void EndState() override;

private:
    EState state = EState::start;
};

}  // namespace Zavel::Scenes::Game
