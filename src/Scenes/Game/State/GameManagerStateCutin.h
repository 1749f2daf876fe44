#pragma once

#include "Scenes/Game/State/GameManagerStateTimed.h"

namespace Zavel::Scenes::Game {

// The skill's cut-in, held while paused; then the skill state.
class GameManagerStateCutin : public GameManagerStateTimed {
public:
    using GameManagerStateTimed::GameManagerStateTimed;

protected:
    engine::Task coState() override;
};

}  // namespace Zavel::Scenes::Game
