#pragma once

#include "Scenes/Game/State/GameManagerStateAfter.h"

namespace Zavel::Scenes::Game {

class GameManagerMulti;

// A room play's ending: after 1 s the bonus-time request after the main play, the end after the
// bonus game.
class GameManagerStateAfterMulti : public GameManagerStateAfter {
public:
    explicit GameManagerStateAfterMulti(GameManagerMulti& manager);

protected:
    engine::Task coAfterEnd() override;

private:
    GameManagerMulti& managerMulti;
};

}  // namespace Zavel::Scenes::Game
