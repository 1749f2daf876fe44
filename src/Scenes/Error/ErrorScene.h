#pragma once

#include <memory>

#include "Scenes/SceneBase.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Error {

// Where every unhandled exception ends: the scene reports it to the server once and ends the
// application. It opens with no transition and no loading screen and shows only its camera's
// colour, so nothing of the failed screen is left to touch.
class ErrorScene : public SceneBase {
public:
    // Registers the scene's builder under its build index.
    static void Register(engine::SceneLoader& scenes);

    // Throws std::bad_cast for a pack other than ErrorSceneDataPack.
    engine::Task LoadResources(std::shared_ptr<SceneDataPack> dataPack) override;
    void Initialize(std::shared_ptr<SceneDataPack>) override {}
};

}  // namespace Zavel::Scenes::Error
