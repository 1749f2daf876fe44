#pragma once

#include "Scenes/Game/GameManagerState.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// What both continue offers share: the offer opens only while the play may still continue, with
// the continue music, and a declined offer ends the play with the music stopped.
class GameManagerStateContinueBase : public GameManagerState {
protected:
    explicit GameManagerStateContinueBase(GameManagerSingle& manager);

    // Starts `offer` with the continue music; false, starting nothing, when the play may not
    // continue.
    bool StartOffer(engine::Task offer);
    void EndPlay();

    GameManagerSingle& managerSingle;
};

}  // namespace Zavel::Scenes::Game
