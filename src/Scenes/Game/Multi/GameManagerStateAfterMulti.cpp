/*
 * Takes the manager out of the after phase of a room play; the choice between End and MultiResult
 * is made when the one-second wait is over, not on entry.
 */
#include "Scenes/Game/Multi/GameManagerStateAfterMulti.h"

#include "Scenes/Game/Multi/GameManagerMulti.h"

namespace Zavel::Scenes::Game {

GameManagerStateAfterMulti::GameManagerStateAfterMulti(GameManagerMulti& manager)
    : GameManagerStateAfter(manager), managerMulti(manager) {}

engine::Task GameManagerStateAfterMulti::coAfterEnd() {
    co_await engine::WaitSeconds{1.0};
    managerMulti.SetState(managerMulti.IsBonusGame() ? GameManagerMulti::EState::End
                                                     : GameManagerMulti::EState::MultiResult);
}

}  // namespace Zavel::Scenes::Game
