#pragma once

#include "Scenes/Game/State/GameManagerStateContinueBase.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// The tutorial play's time-up: while its target is unmet, a dialog says so and the play starts
// over with its whole time, free of charge; once met, the play ends.
class GameManagerStateContinueIntroduction : public GameManagerStateContinueBase {
public:
    enum class EState { Select = 0, Restart = 1, End = 2, None = 3 };

    explicit GameManagerStateContinueIntroduction(GameManagerSingle& manager);
    void StartState() override;
    void UpdateState(float dt) override;
    EState State() const { return state; }

    static constexpr const char* RetryMessageId = "G_tutorial_puzzle_retry_0001";

private:
    engine::Task coContinue();

    EState state = EState::Select;
};

}  // namespace Zavel::Scenes::Game
