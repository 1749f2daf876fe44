/*
 * Asks the room to start once on entry, then polls on each update until the count-down is ready
 * and moves to Start; it has no exit of its own for a failed handshake.
 */
#include "Scenes/Game/Multi/GameManagerStateMultiStartWait.h"

#include "Scenes/Game/Multi/GameManagerMulti.h"

namespace Zavel::Scenes::Game {

GameManagerStateMultiStartWait::GameManagerStateMultiStartWait(GameManagerMulti& manager)
    : GameManagerState(manager), managerMulti(manager) {}

void GameManagerStateMultiStartWait::StartState() {
    managerMulti.StartRequest();
}

void GameManagerStateMultiStartWait::UpdateState(float dt) {
    managerMulti.UpdateTimer(dt);
    if (managerMulti.IsPlayStartCountDownReady()) {
        managerMulti.SetState(GameManagerMulti::EState::Start);
    }
}

}  // namespace Zavel::Scenes::Game
