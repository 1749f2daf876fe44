#pragma once

#include "Scenes/Game/State/GameManagerStateTimed.h"

namespace Zavel::Scenes::Game {

// The chosen skill acts until it no longer moves; then free play again.
class GameManagerStateSkill : public GameManagerStateTimed {
public:
    using GameManagerStateTimed::GameManagerStateTimed;

protected:
    engine::Task coState() override;
};

}  // namespace Zavel::Scenes::Game
