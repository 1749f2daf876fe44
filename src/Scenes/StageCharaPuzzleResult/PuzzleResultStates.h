#pragma once

#include <functional>
#include <memory>

#include "Scenes/Common/PuzzleResult/State/PuzzleResultStateBase.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultStateController.h"
#include "Scenes/StageCharaPuzzleResult/PuzzleResultViewController.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::StageCharaPuzzleResult::State {

using StateBase = Zavel::Scenes::Common::PuzzleResult::State::PuzzleResultStateBase;

// Builds the screen; the step ends when the scene's transition has opened.
class StateInitScene : public StateBase {
public:
    explicit StateInitScene(PuzzleResultViewController* view) : viewController(view) {}
    void StartState() override;
    void EndState() override;

private:
    engine::Ref<PuzzleResultViewController> viewController;
};

// A step that runs one view operation and moves on when it calls back.
class StateAnimation : public StateBase {
public:
    using Operation = void (PuzzleResultViewController::*)(std::function<void()>);

    StateAnimation(PuzzleResultStateController* controller, PuzzleResultViewController* view,
                   Operation operation)
        : stateController(controller), viewController(view), operation(operation) {}
    void StartState() override;

private:
    engine::Ref<PuzzleResultStateController> stateController;
    engine::Ref<PuzzleResultViewController> viewController;
    Operation operation;
};

// Waits for Next; its tap starts the member list, then hides the button.
class StateViewNextButton : public StateBase {
public:
    StateViewNextButton(PuzzleResultStateController* controller, PuzzleResultViewController* view)
        : stateController(controller), viewController(view) {}
    void StartState() override;

private:
    engine::Ref<PuzzleResultStateController> stateController;
    engine::Ref<PuzzleResultViewController> viewController;
};

// Waits for OK, which stays shown: a tap after a failed closing request sends it again.
class StateViewNextSceneButton : public StateBase {
public:
    StateViewNextSceneButton(PuzzleResultStateController* controller,
                             PuzzleResultViewController* view)
        : stateController(controller), viewController(view) {}
    void StartState() override;

private:
    engine::Ref<PuzzleResultStateController> stateController;
    engine::Ref<PuzzleResultViewController> viewController;
};

// Asks the server for the card's board and opens it as after a play.
class StateEndScene : public StateBase {
public:
    explicit StateEndScene(std::shared_ptr<StageCharaPuzzleResultSceneDataPack> pack)
        : dataPack(std::move(pack)) {}
    void StartState() override { transitionToStageCharaScene(); }

private:
    void transitionToStageCharaScene();

    std::shared_ptr<StageCharaPuzzleResultSceneDataPack> dataPack;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult::State
