#include "Scenes/SceneManager.h"

#include <stdexcept>
#include <string>

#include "Common/AssetBundle/AssetBundleLoader.h"
#include "Common/ExclusiveControl/ExclusiveControlManager.h"
#include "Common/Loading/ScreenLoading/ScreenLoading.h"
#include "Common/Popup/PopupEventFacade.h"
#include "Common/Resource/ResourceCollectLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchEffectManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/DefaultSceneDataPack.h"
#include "Scenes/SceneBase.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes {

using Zavel::Common::Loading::ScreenLoading::ScreenLoading;
using Zavel::Common::Transition::TransitionAnimator;

namespace {
std::string NameOf(SceneBuildIndex scene) {
    auto name = Zavel::Common::Json::EnumToName(scene);
    return name ? std::string(*name) : std::to_string(static_cast<int>(scene));
}
}  // namespace

void SceneManager::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyObject)) {
        return;
    }
    activeScene =
        static_cast<SceneBuildIndex>(engine::Runtime::Current().Scenes().ActiveSceneIndex());
    engine::Log::Info("First Scene=" + NameOf(SceneBuildIndex::Splash) +
                      ", Active Scene=" + NameOf(activeScene));
    // A developer's scene lies outside the build's list and is started on its own.
    const bool buildScene = Zavel::Common::Json::EnumToName(activeScene).has_value();
    if (activeScene != SceneBuildIndex::Splash && buildScene) {
        // The failure route turns this into the Error scene: the process must start in Splash.
        throw std::logic_error("the process did not start in the Splash scene");
    }
}

void SceneManager::LoadScene(
    SceneBuildIndex nextScene, std::shared_ptr<SceneDataPack> dataPack,
    Zavel::Common::Transition::Pattern transitionPattern,
    std::optional<Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter>
        screenLoadingParam) {
    if (nextScene != SceneBuildIndex::Error && isSceneLoading) {
        throw std::logic_error("a scene change is already running");
    }
    isSceneLoading = true;
    // An Error change replaces a running change outright: two change tasks would race over the
    // active scene, and the stopped one must not call its scene's operations on the Error scene.
    AbandonChange();
    if (!dataPack) {
        dataPack = std::make_shared<DefaultSceneDataPack>();
    }
    change = Change{nextScene,
                    std::move(dataPack),
                    transitionPattern,
                    std::move(screenLoadingParam),
                    nullptr,
                    nullptr,
                    nullptr};
    changeTask = StartTask(RunChange(++changeSerial));
}

void SceneManager::AbandonChange() {
    if (changeTask.IsRunning()) {
        StopTask(changeTask);
    }
    changeTask = {};
    // A load still pending would build the abandoned scene, whose creation hook would then
    // take the place of the Error scene's.
    engine::Runtime::Current().Scenes().Cancel(change.sceneLoad);
    change.sceneLoad = nullptr;
    if (ScreenLoading* screen = change.screenLoading.Get()) {
        engine::SceneObject::Destroy(&screen->Owner());
    }
    change.screenLoading = nullptr;
}

SceneBase& SceneManager::ActiveSceneInstance() const {
    SceneBase* scene = activeSceneInstance.Get();
    if (!scene) {
        throw std::logic_error("the active scene has no scene root behaviour");
    }
    return *scene;
}

engine::Task SceneManager::RunChange(std::uint64_t serial) {
    // Notices wait out the change; the new scene's OnTransitionOpened lets them play again.
    Common::Notice::NoticeManager::Instance()->SetState(
        Common::Notice::NoticeManager::State::Pause);
    TransitionAnimator* animator = TransitionAnimator::Instance();
    change.transitionAnimator = animator;
    co_await animator->PlayScreenClose(change.transitionPattern, 0);

    Zavel::Common::Touch::TouchEffectManager::Instance()->SetEnableEffect(true);
    // The old scene's sheets stay loaded until the new scene has opened, so that the sheets
    // both use are never unloaded and loaded again.
    Zavel::Common::Sounds::SoundManager::Instance()->SaveUnloadSceneCueSheets();
    Zavel::Common::Sounds::SoundManager::Instance()->PauseAll(false);
    ScreenLoading* screen = ScreenLoading::Create(change.screenLoadingParam);
    screen->SetParent(&Owner(), false);
    change.screenLoading = screen;
    change.sceneLoad =
        engine::Runtime::Current().Scenes().LoadAsync(static_cast<int>(change.nextScene));
    co_await change.sceneLoad;
    change.sceneLoad = nullptr;

    engine::Input::SetMultiTouchEnabled(false);
    Zavel::Common::ExclusiveControl::ExclusiveControlManager::ReleaseAllLock();
    Zavel::Common::Popup::PopupEventFacade::OnSceneChange();
    Zavel::Common::Touch::TouchStopper::Instance()->OnSceneChange();
    Zavel::Common::Resource::ResourceCollectLoader::Instance()->ClearCache();
    Zavel::Common::AssetBundle::AssetBundleLoader::UnloadCache();
    canTransitionOpen = ActiveSceneInstance().IsAutoTransitionOpen();
    ActiveSceneInstance().OverwriteEventSystemPixelDragThreshold();
    co_await ActiveSceneInstance().LoadResources(change.dataPack);
    if (!IsCurrent(serial)) {
        co_return;
    }

    ActiveSceneInstance().Initialize(change.dataPack);
    if (!IsCurrent(serial)) {
        co_return;
    }
    engine::Runtime::Current().Scenes().ReleaseUnusedAssets();
    activeScene = change.nextScene;
    if (!ActiveSceneInstance().IsAutoTransitionOpen()) {
        co_await engine::WaitUntil{[this] { return canTransitionOpen; }};
    }

    if (ScreenLoading* s = change.screenLoading.Get();
        s && !s->IsSafeDestroy() && !s->CanDestroy()) {
        co_await engine::WaitUntil{[this] {
            ScreenLoading* waited = change.screenLoading.Get();
            return !waited || waited->CanDestroy();
        }};
    }

    if (ScreenLoading* s = change.screenLoading.Get()) {
        engine::SceneObject::Destroy(&s->Owner());
    }
    change.screenLoading = nullptr;
    ActiveSceneInstance().PrepareTransitionOpen();
    if (!IsCurrent(serial)) {
        co_return;
    }
    TransitionAnimator* opening = change.transitionAnimator.Get();
    co_await (opening ? opening->PlayScreenOpen() : engine::TaskHandle{});

    Zavel::Common::Sounds::SoundManager::Instance()->UnloadSceneCueSheets();
    isSceneLoading = false;
    ActiveSceneInstance().OnTransitionOpened();
}

}  // namespace Zavel::Scenes
