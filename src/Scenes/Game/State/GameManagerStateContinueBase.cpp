/*
 * Opens and closes a continue offer for the states derived from it, keeping the check, the music
 * and the change to the end state in one place.
 */
#include "Scenes/Game/State/GameManagerStateContinueBase.h"

#include <utility>

#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

GameManagerStateContinueBase::GameManagerStateContinueBase(GameManagerSingle& manager)
    : GameManagerState(manager), managerSingle(manager) {}

// The caller creates the task before the check is made; it is moved to the manager only when the
// offer opens.
bool GameManagerStateContinueBase::StartOffer(engine::Task offer) {
    if (!managerSingle.CheckContinue()) {
        return false;
    }
    if (IGameSound* sound = manager.GameSound()) {
        sound->PlayBGM(IGameSound::BGM::Continue);
    }
    manager.StartTask(std::move(offer));
    return true;
}

void GameManagerStateContinueBase::EndPlay() {
    managerSingle.SetState(GameManagerSingle::EState::End);
    if (IGameSound* sound = manager.GameSound()) {
        sound->StopBGM();
    }
}

}  // namespace Zavel::Scenes::Game
