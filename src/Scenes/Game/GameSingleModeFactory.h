#pragma once

#include <memory>

#include "Scenes/Game/GameSingleMode.h"

namespace Zavel::Scenes::Game {

// The policy of a single play's mode: the stage map's for mission and boss plays, the character
// stage's, the tutorial's; none for a room play.
class GameSingleModeFactory {
public:
    static std::unique_ptr<GameSingleMode> Create(GameParam::EMode mode,
                                                  GameSingleMode::RequestStates states);
};

}  // namespace Zavel::Scenes::Game
