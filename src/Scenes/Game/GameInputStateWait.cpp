/*
 * Idles until slot 0 is pressed, then hands control to the touch state.
 */
#include "Scenes/Game/GameInputStateWait.h"

#include "Scenes/Game/GameInput.h"

namespace Zavel::Scenes::Game {

void GameInputStateWait::UpdateState(float /*dt*/) {
    if (gameInput.Input().IsTouchDown(0)) {
        gameInput.SetState(GameInput::EState::Touch);
    }
}

}  // namespace Zavel::Scenes::Game
