/*
 * Offers the advices in the order of tutorialAdviceIds, waits out each one that opens, then sets
 * the Start state. Without an advice object the walk ends at once and the play starts.
 */
#include "Scenes/Game/State/GameManagerStateTutorial.h"

#include "Scenes/Game/GameManagerSingle.h"

namespace Zavel::Scenes::Game {

GameManagerStateTutorial::GameManagerStateTutorial(GameManagerSingle& manager)
    : GameManagerState(manager), managerSingle(manager) {}

void GameManagerStateTutorial::StartState() {
    manager.StartTask(coTutorial());
}

engine::Task GameManagerStateTutorial::coTutorial() {
    isTutorialMove = false;
    for (const TutorialAdviceId id : tutorialAdviceIds) {
        ITutorialAdvice* advice = manager.TutorialAdvice();
        if (!advice) {
            break;
        }
        // Set before the call, because either callback may clear it before the call returns; the
        // wait and the 0.5 second pause are then skipped. Set afterwards, it would undo that and
        // the wait would never end.
        isTutorialMove = true;
        // A failed request counts as shown for this play.
        advice->TryCreateTutorialAdvicePopup(
            id, [this] { isTutorialMove = false; }, [this] { isTutorialMove = false; });
        if (isTutorialMove) {
            const bool* moving = &isTutorialMove;
            co_await engine::WaitWhile{[moving] { return *moving; }};
            co_await engine::WaitSeconds{0.5};
        }
    }
    managerSingle.SetState(GameManagerSingle::EState::Start);
}

}  // namespace Zavel::Scenes::Game
