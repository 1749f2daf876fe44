#include "App/ZavelAppController.h"

// Ahead of Scenes/Common/..., whose namespace would capture the
// "Zavel::Common::Json" that SceneBuildIndex.h names.
#include "Scenes/SceneManager.h"

#include <memory>

#include "App/AppPipelineHost.h"
#include "Common/AndroidBackKey/AndroidBackKeyManager.h"
#include "Common/Error/GlobalExceptionHandler.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/Popup/Implement/PopupManager.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/Touch/TouchEffectManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Error/ErrorSceneDataPack.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"

namespace Zavel::App {
namespace {

void LoadErrorScene(const std::string& condition, const std::string& stackTrace) {
    // The road belongs to the app its controller made: a runtime without one (a tool's, a
    // test's after its app has ended) has no scene manager to take it.
    if (!engine::Runtime::Exists() || !engine::SceneObject::FindFirstActive<ZavelAppController>()) {
        return;
    }
    Scenes::SceneManager::Instance()->LoadScene(
        Scenes::SceneBuildIndex::Error,
        std::make_shared<Scenes::Error::ErrorSceneDataPack>(condition, stackTrace),
        Zavel::Common::Transition::Pattern::None,
        Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
            Zavel::Common::Loading::ScreenLoading::Pattern::None));
}

}  // namespace

void ZavelAppController::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyObject)) {
        return;
    }
    engine::Log::SetEnabled(false);
    engine::Time::SetTargetFrameRate(FrameRate);
    // The engine's tweens are never recycled and report their own errors, so they need no
    // set-up.
    Zavel::Common::Error::GlobalExceptionHandler::Initialize(LoadErrorScene);
    MakeObject(middlewareInitializerTemplate);
    MakeObject(middlewareErrorHandlerTemplate);

    MakeManager<Common::Popup::Implement::PopupManager>(popupManagerTemplate);
    MakeManager<Zavel::Common::Touch::TouchStopper>(touchStopperTemplate);
    MakeManager<Zavel::Common::Transition::TransitionAnimator>(transitionAnimatorTemplate);
    MakeManager<Scenes::SceneManager>(sceneManagerTemplate);
    MakeManager<Zavel::Common::Sounds::SoundManager>(soundManagerTemplate);
    MakeManager<Zavel::Common::Loading::LoadingManager>(networkLoadingTemplate);
    MakeManager<Zavel::Common::Touch::TouchEffectManager>(touchEffectManagerTemplate);
    MakeManager<Scenes::Common::Notice::NoticeManager>(noticeManagerTemplate);
    MakeManager<Zavel::Common::AndroidBackKey::AndroidBackKeyManager>(
        androidBackKeyManagerTemplate);
    // Requests can be sent from here on: every manager the pipeline calls exists.
    Zavel::Common::Network::Http::IHttpPipelineHost::SetCurrent(
        std::make_shared<AppPipelineHost>());
}

template <class T>
void ZavelAppController::MakeManager(const std::string& path) {
    // A manager that code does not build from a template is made bare, as tests do.
    if (engine::Runtime::Current().Templates().Has(path)) {
        Zavel::Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate(path);
    } else {
        T::Instance();
    }
}

void ZavelAppController::MakeObject(const std::string& path) {
    if (!path.empty()) {
        Zavel::Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate(path);
    }
}

}  // namespace Zavel::App
