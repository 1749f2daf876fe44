#pragma once

#include "Scenes/Game/GameInputState.h"

namespace Zavel::Scenes::Game {

// No finger drawing: a press of the first slot starts a touch.
class GameInputStateWait : public GameInputState {
public:
    using GameInputState::GameInputState;
    void UpdateState(float dt) override;
};

}  // namespace Zavel::Scenes::Game
