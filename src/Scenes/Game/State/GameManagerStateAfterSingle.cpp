/*
 * Picks the state that follows a finished single play, as the last step of the base class's
 * closing task.
 */
#include "Scenes/Game/State/GameManagerStateAfterSingle.h"

#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

GameManagerStateAfterSingle::GameManagerStateAfterSingle(GameManagerSingle& manager)
    : GameManagerStateAfter(manager), managerSingle(manager) {}

engine::Task GameManagerStateAfterSingle::coAfterEnd() {
    co_await engine::WaitSeconds{1.5};
    // The bonus is checked after the wait, so the answer is current when the state changes.
    managerSingle.SetState(managerSingle.CheckLastBonus() ? GameManagerSingle::EState::LastBonus
                                                          : GameManagerSingle::EState::Continue);
}

}  // namespace Zavel::Scenes::Game
