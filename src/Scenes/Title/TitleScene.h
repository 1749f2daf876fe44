#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Title {

// The first scene the player can touch. So far it asks the server for the title info and
// applies the answer; the tap to start, sign-in and content download come with their screens.
class TitleScene : public SceneBase {
public:
    // Registers the scene's builder under its build index.
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    void PrepareTransitionOpen() override;
    // Plays the title call. Leaves the base hook out on purpose: notices stay paused for the
    // whole title visit.
    void OnTransitionOpened() override;

private:
    // One of the six in-build title voices, drawn uniformly.
    void playTitleCall();
};

}  // namespace Zavel::Scenes::Title
