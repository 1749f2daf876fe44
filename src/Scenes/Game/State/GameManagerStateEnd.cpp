/*
 * Moves the change to the end request state into a task, so that it happens outside StartState.
 */
#include "Scenes/Game/State/GameManagerStateEnd.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

void GameManagerStateEnd::StartState() {
    manager.StartTask(coEnd());
}

engine::Task GameManagerStateEnd::coEnd() {
    co_await engine::NextFrame{};
    manager.SetEndRequestState();
}

}  // namespace Zavel::Scenes::Game
