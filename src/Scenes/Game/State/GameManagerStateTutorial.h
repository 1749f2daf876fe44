#pragma once

#include <array>

#include "Scenes/Game/GameManagerState.h"
#include "Scenes/Game/Parts/ITutorialAdvice.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Game {

class GameManagerSingle;

// Shows the play's tutorial advices that are due, one after another, then starts the play.
// With none due the start state follows in the same frame.
class GameManagerStateTutorial : public GameManagerState {
public:
    using TutorialAdviceId = ITutorialAdvice::TutorialAdviceId;
    static constexpr std::array tutorialAdviceIds = {
        TutorialAdviceId::tutorial_001, TutorialAdviceId::tutorial_002,
        TutorialAdviceId::tutorial_003, TutorialAdviceId::tutorial_011};

    explicit GameManagerStateTutorial(GameManagerSingle& manager);
    void StartState() override;

private:
    engine::Task coTutorial();

    GameManagerSingle& managerSingle;
    bool isTutorialMove = false;
};

}  // namespace Zavel::Scenes::Game
