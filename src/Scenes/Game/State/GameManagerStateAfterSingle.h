#pragma once

#include "Scenes/Game/State/GameManagerStateAfter.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// A single play's ending: after 1.5 s the last bonus when it is due, else the continue offer.
class GameManagerStateAfterSingle : public GameManagerStateAfter {
public:
    explicit GameManagerStateAfterSingle(GameManagerSingle& manager);

protected:
    engine::Task coAfterEnd() override;

private:
    GameManagerSingle& managerSingle;
};

}  // namespace Zavel::Scenes::Game
