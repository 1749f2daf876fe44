/*
 * Picks the concrete mode for a single play and passes the request state makers on to it, with the
 * caller as owner. The new object still needs its Init before use.
 */
#include "Scenes/Game/GameSingleModeFactory.h"

#include "Scenes/Game/GameSingleModeIntroduction.h"
#include "Scenes/Game/GameSingleModeStagechara.h"
#include "Scenes/Game/GameSingleModeStagemap.h"

namespace Zavel::Scenes::Game {

std::unique_ptr<GameSingleMode> GameSingleModeFactory::Create(
    GameParam::EMode mode, GameSingleMode::RequestStates states) {
    switch (mode) {
        case GameParam::EMode::Mission:
        case GameParam::EMode::Boss:
            return std::make_unique<GameSingleModeStagemap>(std::move(states));
        case GameParam::EMode::CharaPuzzle:
            return std::make_unique<GameSingleModeStagechara>(std::move(states));
        case GameParam::EMode::Introduction:
            return std::make_unique<GameSingleModeIntroduction>(std::move(states));
        // Leaves the switch for the null return below, so a caller must be ready to get no mode.
        case GameParam::EMode::Multi:
            break;
    }
    return nullptr;
}

}  // namespace Zavel::Scenes::Game
