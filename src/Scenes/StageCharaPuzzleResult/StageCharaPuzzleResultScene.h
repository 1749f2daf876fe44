#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultSceneDataPack.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::StageCharaPuzzleResult {

class PuzzleResultStateController;
class PuzzleResultViewController;

// The result of a character-stage play: loads its sounds and view, plays the result music and,
// once the screen has opened, runs the steps that end back on the card's board.
class StageCharaPuzzleResultScene : public SceneBase {
public:
    // Registers the scene's builder under its build index.
    static void Register(engine::SceneLoader& scenes);

    // Throws std::invalid_argument for a pack of another kind.
    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override { playBgm(); }
    // Notices stay paused while the result shows: the base step is not run.
    void OnTransitionOpened() override;

    PuzzleResultStateController* StateController() const;
    PuzzleResultViewController* ViewController() const;

private:
    void playBgm();

    engine::Ref<PuzzleResultStateController> stateController;
    engine::Ref<PuzzleResultViewController> viewController;
    std::shared_ptr<StageCharaPuzzleResultSceneDataPack> sceneDataPack;
};

}  // namespace Zavel::Scenes::StageCharaPuzzleResult
