/*
 * Ties a coroutine to the state: StartState launches it and keeps the handle, and EndState stops
 * it.
 */
#include "Scenes/Game/State/GameManagerStateTimed.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

void GameManagerStateTimed::StartState() {
    stateTask = manager.StartTask(coState());
}

void GameManagerStateTimed::UpdateState(float dt) {
    if (!manager.IsPause()) {
        manager.UpdateTimer(dt);
    }
}

void GameManagerStateTimed::EndState() {
    if (stateTask) {
        manager.StopTask(stateTask);
    }
    // Cleared so that a second EndState finds nothing to stop.
    stateTask = {};
}

}  // namespace Zavel::Scenes::Game
