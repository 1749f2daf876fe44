#pragma once

#include "Scenes/SceneBase.h"
#include "Scenes/Splash/SplashContainer.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Scenes::Splash {

// The first scene: opened by the engine itself, it makes the app controller (through the
// scene base), shows the two splash screens for 2 s each and then changes to the title.
class SplashScene : public SceneBase {
public:
    static constexpr float SplashSeconds = 2.0f;

    // Registers the scene's builder under build index 0.
    static void Register(engine::SceneLoader& scenes);

    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}

    // Set by the scene's builder.
    engine::Ref<engine::SceneObject> canvasContainer;

protected:
    void OnStart() override;
    void OnCloned(const engine::CloneMap& map) override {
        canvasContainer = map.Remap(canvasContainer);
        container = map.Remap(container);
    }

private:
    void ShowSplashSecond();
    void NextScene();

    engine::Ref<SplashContainer> container;
};

}  // namespace Zavel::Scenes::Splash
