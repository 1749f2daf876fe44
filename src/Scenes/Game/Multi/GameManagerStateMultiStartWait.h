#pragma once

#include "Scenes/Game/GameManagerState.h"

namespace Zavel::Scenes::Game {

class GameManagerMulti;

// Before the count-down: asks the room to start and waits for its start-ready signal, the play
// timer stopped.
class GameManagerStateMultiStartWait : public GameManagerState {
public:
    explicit GameManagerStateMultiStartWait(GameManagerMulti& manager);
    void StartState() override;
    void UpdateState(float dt) override;

private:
    GameManagerMulti& managerMulti;
};

}  // namespace Zavel::Scenes::Game
