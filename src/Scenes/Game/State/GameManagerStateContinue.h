#pragma once

#include "Scenes/Game/State/GameManagerStateContinueBase.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// The continue offer after time-up: the dialog's answer either buys extra time (the continue
// request, then the play restarts) or ends the play.
class GameManagerStateContinue : public GameManagerStateContinueBase {
public:
    enum class EState {
        Select = 0,
        Request = 1,
        Wait = 2,
        Restart = 3,
        End = 4,
        None = 5,
        Error = 6
    };

    explicit GameManagerStateContinue(GameManagerSingle& manager);
    void StartState() override;
    void UpdateState(float dt) override;
    EState State() const { return state; }

private:
    engine::Task coContinue();
    void createRequest();

    EState state = EState::Select;
};

}  // namespace Zavel::Scenes::Game
