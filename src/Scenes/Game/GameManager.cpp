#include "Scenes/Game/GameManager.h"

#include "Scenes/Game/PlaySeed.h"

namespace Zavel::Scenes::Game {

void GameManager::OnStart() {
    PlaySeed::Apply();
}

}  // namespace Zavel::Scenes::Game
