#pragma once

#include "Scenes/Game/GameManagerState.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

// The end of play: skills end, the end animation plays and the board comes to rest (a running
// fever ends half a second later); then the manager's own ending.
class GameManagerStateAfter : public GameManagerState {
public:
    using GameManagerState::GameManagerState;
    void StartState() override;

protected:
    virtual engine::Task coAfterEnd() = 0;

private:
    engine::Task coAfter();
};

}  // namespace Zavel::Scenes::Game
