#include "Scenes/Game/GameSingleMode.h"

#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

void GameSingleMode::addCoin(const Blocks::BlockObject& block) const {
    if (IGameCoinManager* coins = gameManager->CoinManager()) {
        coins->AddCoin(block, false);
    }
}

}  // namespace Zavel::Scenes::Game
