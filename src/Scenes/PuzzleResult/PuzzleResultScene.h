#pragma once

#include <memory>

#include "Scenes/PuzzleResult/PuzzleResultController.h"
#include "Scenes/PuzzleResult/PuzzleResultSceneDataPack.h"
#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::PuzzleResult {

// The result of a stage-map play: loads its sounds, voices and view, plays the outcome's music
// as the screen opens and then runs the controller's sequence.
class PuzzleResultScene : public SceneBase {
public:
    // Registers the scene's builder under its build index.
    static void Register(engine::SceneLoader& scenes);

    // Throws std::invalid_argument for a pack of another kind.
    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
    void PrepareTransitionOpen() override;
    // Notices stay paused: the sequence lets them play at its very end.
    void OnTransitionOpened() override;

    engine::Ref<PuzzleResultController> sceneController;

private:
    void loadSoundResources(const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& checker);
    void loadVoices(const std::shared_ptr<Zavel::Common::Utility::LoadChecker>& checker);

    std::shared_ptr<PuzzleResultSceneDataPack> sceneDataPack;
};

}  // namespace Zavel::Scenes::PuzzleResult
