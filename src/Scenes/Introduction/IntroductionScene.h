#pragma once

#include <memory>

#include "Scenes/Introduction/IntroductionBackground.h"
#include "Scenes/Introduction/IntroductionController.h"
#include "Scenes/Introduction/IntroductionDataPack.h"
#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Introduction {

// The first-run introduction, from the chosen nickname to the home screen.
class IntroductionScene : public SceneBase {
public:
    // Registers the scene's builder under its build index.
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    // No music before the screen has opened: the stages choose their own.
    void PrepareTransitionOpen() override {}
    // Keeps notices paused for the whole introduction, then runs the saved stage; without the
    // introduction's pack there is no stage to run, so it goes back to the title.
    void OnTransitionOpened() override;

    engine::Ref<engine::SceneObject> canvas;
    engine::Ref<IntroductionController> controller;

private:
    std::shared_ptr<IntroductionDataPack> dataPack;
    engine::Ref<IntroductionBackground> background;
};

}  // namespace Zavel::Scenes::Introduction
