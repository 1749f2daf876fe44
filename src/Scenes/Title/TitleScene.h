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

    // The title's cue sheets load here once the sound manager exists.
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override;
    // Leaves the base hook out on purpose: notices stay paused for the whole title visit.
    void OnTransitionOpened() override {}
};

}  // namespace Zavel::Scenes::Title
