#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/SingletonComponent.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneDataPack.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"
#include "engine/core/task.h"

namespace Zavel::Common::Loading::ScreenLoading {
class ScreenLoading;
}
namespace Zavel::Common::Transition {
class TransitionAnimator;
}

namespace Zavel::Scenes {

// Runs every change of screen as one fixed sequence: close transition, loading screen, engine
// load, reset of the process-wide UI state, the new scene's resources and initialisation, and
// the open transition. Lives on a kept object, so the change survives the scene it replaces.
class SceneManager : public Zavel::Common::SingletonComponent<SceneManager> {
public:
    // Starts a change and returns at once. Throws while a change runs, unless `nextScene` is
    // Error: that one replaces the running change, which stops where it is.
    void LoadScene(SceneBuildIndex nextScene, std::shared_ptr<SceneDataPack> dataPack = nullptr,
                   Zavel::Common::Transition::Pattern transitionPattern =
                       Zavel::Common::Transition::Pattern::Fade,
                   std::optional<Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter>
                       screenLoadingParam = std::nullopt);

    SceneBuildIndex ActiveScene() const { return activeScene; }
    bool IsSceneLoading() const { return isSceneLoading; }
    // Lets a scene whose IsAutoTransitionOpen is false open its screen.
    void OpenTransition() { canTransitionOpen = true; }
    void SetActiveSceneInstance(SceneBase* scene) { activeSceneInstance = scene; }

protected:
    void OnCreate() override;

private:
    struct Change {
        SceneBuildIndex nextScene;
        std::shared_ptr<SceneDataPack> dataPack;
        Zavel::Common::Transition::Pattern transitionPattern;
        std::optional<Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter>
            screenLoadingParam;
        engine::Ref<Zavel::Common::Transition::TransitionAnimator> transitionAnimator;
        engine::Ref<Zavel::Common::Loading::ScreenLoading::ScreenLoading> screenLoading;
        std::shared_ptr<engine::SceneLoadOperation> sceneLoad;
    };

    engine::Task RunChange(std::uint64_t serial);
    // Stops a running change and takes its loading screen away.
    void AbandonChange();
    // The current scene's root behaviour; a loaded scene without one is a broken build.
    SceneBase& ActiveSceneInstance() const;
    bool IsCurrent(std::uint64_t serial) const { return serial == changeSerial; }

    SceneBuildIndex activeScene = SceneBuildIndex::Splash;
    engine::Ref<SceneBase> activeSceneInstance;
    bool isSceneLoading = false;
    bool canTransitionOpen = false;

    Change change;
    engine::TaskHandle changeTask;
    // Moves on with every change, so a superseded change notices when a scene call returns.
    std::uint64_t changeSerial = 0;
};

}  // namespace Zavel::Scenes
