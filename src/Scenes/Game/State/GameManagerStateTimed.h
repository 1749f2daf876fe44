#pragma once

#include "Scenes/Game/GameManagerState.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

// A state whose task stops when the state is left; the clock is stepped while not paused (the
// single play's manager stops it outside the move state).
class GameManagerStateTimed : public GameManagerState {
public:
    using GameManagerState::GameManagerState;
    void StartState() override;
    void UpdateState(float dt) override;
    void EndState() override;

protected:
    virtual engine::Task coState() = 0;

private:
    engine::TaskHandle stateTask;
};

}  // namespace Zavel::Scenes::Game
