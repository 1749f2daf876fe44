#include "Scenes/Game/GameSingleModeStagechara.h"

#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

void GameSingleModeStagechara::SetButtonAction(const GameButtonActions& actions) {
    if (IUIManager* ui = gameManager->UIManager()) {
        ui->SetButtonActionCharaPuzzle(actions);
    }
}

void GameSingleModeStagechara::ShowPauseDialog(std::int64_t score) {
    if (IUIManager* ui = gameManager->UIManager()) {
        ui->ShowPauseDialogCharaPuzzle(score);
    }
}

}  // namespace Zavel::Scenes::Game
