/*
 * Steps free play frame by frame: blocks are woken on entry, the clock and touches advance while
 * not paused, and SetAfterState hands over once the game has ended. A pause holds back all of
 * UpdateState, the end check included.
 */
#include "Scenes/Game/State/GameManagerStateMove.h"

#include "Scenes/Game/GameManager.h"

namespace Zavel::Scenes::Game {

void GameManagerStateMove::StartState() {
    manager.SetBlockUpdate(true);
    manager.SetBlockSleep(false);
    state = EState::start;
}

void GameManagerStateMove::UpdateState(float dt) {
    if (manager.IsPause()) {
        return;
    }
    // Passed once per entry, because state then becomes move. That includes the return from a
    // skill, which enters this state again through SetMoveState.
    if (state == EState::start && !manager.IsMoveAnimation(GameManager::AnimationKind::Start)) {
        manager.EndAnimation(GameManager::AnimationKind::Start);
        manager.UpdateFieldForceMagnitude(false);
        state = EState::move;
    }
    manager.UpdateTimer(dt);
    manager.UpdateTouch(dt);
    if (!manager.IsTimeUp()) {
        manager.SetPlayEndCountDown(true);
    }
    // Checked after the timer and touch steps, so an end they bring about is acted on in the same
    // frame.
    if (manager.IsGameEnd()) {
        manager.SetAfterState();
    }
}

// The board stands still during cut-in and skill.
void GameManagerStateMove::EndState() {
    // At the game's end the blocks are left awake and updating, so they can still come to rest.
    if (!manager.IsGameEnd()) {
        manager.SetBlockUpdate(false);
        manager.SetBlockSleep(true);
    }
    manager.SetPlayEndCountDown(false);
}

}  // namespace Zavel::Scenes::Game
