#pragma once

#include "Scenes/Game/GameManagerState.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

// One frame after the play's end, its closing request.
class GameManagerStateEnd : public GameManagerState {
public:
    using GameManagerState::GameManagerState;
    void StartState() override;

private:
    engine::Task coEnd();
};

}  // namespace Zavel::Scenes::Game
