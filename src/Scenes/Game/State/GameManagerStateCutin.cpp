/*
 * Sets the fades, runs the cut-in and then moves the manager to the skill state.
 */
#include "Scenes/Game/State/GameManagerStateCutin.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

engine::Task GameManagerStateCutin::coState() {
    manager.SetFadeMiddle();
    manager.SetFadeSkill(true);
    manager.StartCutin();
    GameManager* owner = &manager;
    // Both must be false at once: a cut-in that finishes during a pause still waits for the pause
    // to end.
    co_await engine::WaitWhile{[owner] { return owner->IsPause() || owner->IsMoveCutin(); }};
    manager.EndCutin();
    manager.SetSkillState();
}

}  // namespace Zavel::Scenes::Game
