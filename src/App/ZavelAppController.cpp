#include "App/ZavelAppController.h"

// Ahead of Scenes/Common/..., whose namespace would capture the
// "Common::Json" that SceneBuildIndex.h names.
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
        Common::Transition::Pattern::None,
        Common::Loading::ScreenLoading::ScreenLoadingParameter(
            Common::Loading::ScreenLoading::Pattern::None));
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
    Common::Error::GlobalExceptionHandler::Initialize(LoadErrorScene);
    MakeObject(middlewareInitializerTemplate);
    MakeObject(middlewareErrorHandlerTemplate);

    MakeManager<Common::Popup::Implement::PopupManager>(popupManagerTemplate);
    MakeManager<Common::Touch::TouchStopper>(touchStopperTemplate);
    MakeManager<Common::Transition::TransitionAnimator>(transitionAnimatorTemplate);
    MakeManager<Scenes::SceneManager>(sceneManagerTemplate);
    MakeManager<Common::Sounds::SoundManager>(soundManagerTemplate);
    MakeManager<Common::Loading::LoadingManager>(networkLoadingTemplate);
    MakeManager<Common::Touch::TouchEffectManager>(touchEffectManagerTemplate);
    MakeManager<Scenes::Common::Notice::NoticeManager>(noticeManagerTemplate);
    MakeManager<Common::AndroidBackKey::AndroidBackKeyManager>(androidBackKeyManagerTemplate);
    // Requests can be sent from here on: every manager the pipeline calls exists.
    Common::Network::Http::IHttpPipelineHost::SetCurrent(std::make_shared<AppPipelineHost>());
}

template <class T>
void ZavelAppController::MakeManager(const std::string& path) {
    // A manager that code does not build from a template is made bare, as tests do.
    if (engine::Runtime::Current().Templates().Has(path)) {
        Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate(path);
    } else {
        T::Instance();
    }
}

void ZavelAppController::MakeObject(const std::string& path) {
    if (!path.empty()) {
        Common::Resource::ResourceLoader::LoadInstantiateInBuildTemplate(path);
    }
}

}  // namespace Zavel::App
