#pragma once

namespace Zavel::Scenes::Common::PuzzleResult::State {

// One step of a result sequence. The sequence's controller calls EndState on the step it
// leaves, then makes the next step and calls StartState on it once; UpdateState runs every
// frame while the step is current. Each does nothing here, so a step overrides what it needs
// and takes what it works on (controller, view, data pack) into fields of its own.
class PuzzleResultStateBase {
public:
    virtual ~PuzzleResultStateBase() = default;
    PuzzleResultStateBase(const PuzzleResultStateBase&) = delete;
    PuzzleResultStateBase& operator=(const PuzzleResultStateBase&) = delete;

    virtual void StartState() {}
    virtual void UpdateState() {}
    virtual void EndState() {}

protected:
    PuzzleResultStateBase() = default;
};

}  // namespace Zavel::Scenes::Common::PuzzleResult::State
