/*
 * Tracks which start press is current and how its dialog was answered, through two flags shared
 * with the dialog callbacks.
 */
#include "Scenes/Common/PuzzleSetup/StartCheckTurn.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

std::shared_ptr<StartCheckTurn> StartCheckTurn::Begin(std::shared_ptr<StartCheckTurn>& current) {
    if (current) {
        // Clearing isWaiting as well releases code that waits on the old turn, which then finds it
        // cancelled.
        current->isCancel = true;
        current->isWaiting = false;
    }
    current = std::make_shared<StartCheckTurn>();
    return current;
}

std::function<void()> StartCheckTurn::YesAction() {
    // The callback holds a shared pointer, so the turn outlives its replacement while a dialog can
    // still answer.
    return [turn = shared_from_this()] { turn->isWaiting = false; };
}

std::function<void()> StartCheckTurn::NoAction() {
    return [turn = shared_from_this()] {
        turn->isWaiting = false;
        turn->isCancel = true;
    };
}

bool StartCheckTurn::Proceeds(const std::shared_ptr<StartCheckTurn>& current) const {
    return !isCancel && current.get() == this;
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
