/*
 * Runs one skill from start to finish as the state's task.
 */
#include "Scenes/Game/State/GameManagerStateSkill.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

engine::Task GameManagerStateSkill::coState() {
    // Read once, so StartSkill and FinishSkill get the same index even if the manager's changes
    // during the wait.
    const int skillIndex = manager.SkillIndex();
    manager.StartSkill(skillIndex);
    GameManager* owner = &manager;
    co_await engine::WaitUntil{[owner] { return owner->WaitSkillMove(); }};
    manager.FinishSkill(skillIndex);
    manager.SetMoveState();
}

}  // namespace Zavel::Scenes::Game
