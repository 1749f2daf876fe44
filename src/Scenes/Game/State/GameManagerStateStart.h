#pragma once

#include "Scenes/Game/GameManagerState.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

// The start count-down: the start animation and music, on a first start the board's first fill
// and the extra start time, then the move state. A restart after a continue skips the first
// start's steps.
class GameManagerStateStart : public GameManagerState {
public:
    using GameManagerState::GameManagerState;
    void StartState() override;

private:
    engine::Task coStart();
    engine::Task coFirstReplenishBlock();

    bool isFirstReplenishBlockEnd = false;
};

}  // namespace Zavel::Scenes::Game
