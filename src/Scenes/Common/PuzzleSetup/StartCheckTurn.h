#pragma once

#include <functional>
#include <memory>

namespace Zavel::Scenes::Common::PuzzleSetup {

// One press of a setup's start button and the dialogs it waits on. A newer press cancels the
// turn before it, so that a stale dialog's Yes starts nothing.
class StartCheckTurn : public std::enable_shared_from_this<StartCheckTurn> {
public:
    // Cancels the turn under way in `current`, if any, and puts a new one in its place.
    static std::shared_ptr<StartCheckTurn> Begin(std::shared_ptr<StartCheckTurn>& current);

    // A dialog's answer is awaited from now on.
    void Wait() { isWaiting = true; }
    bool IsWaiting() const { return isWaiting; }
    // The dialog's answers: Yes goes on to the start, No declines it.
    std::function<void()> YesAction();
    std::function<void()> NoAction();
    // Once no answer is awaited: not declined, and still the newest turn.
    bool Proceeds(const std::shared_ptr<StartCheckTurn>& current) const;

private:
    bool isWaiting = false;
    bool isCancel = false;
};

}  // namespace Zavel::Scenes::Common::PuzzleSetup
