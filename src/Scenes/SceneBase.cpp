#include "Scenes/SceneBase.h"

#include "App/ZavelAppController.h"
#include "Common/Resource/ResourceLoader.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/SceneManager.h"
#include "engine/core/runtime.h"
#include "engine/ui/event_system.h"

namespace Zavel::Scenes {

namespace {
// A press must move this far before it counts as a drag, in every scene.
constexpr int kPixelDragThreshold = 20;

// Whether the app controller was made: read as a live reference to it, so a runtime that ends
// (a test's) takes the flag with it. In the app the controller lives as long as the process.
engine::Ref<Zavel::App::ZavelAppController>& AppControllerCreated() {
    static engine::Ref<Zavel::App::ZavelAppController> created;
    return created;
}
}  // namespace

void SceneBase::OnCreate() {
    if (!AppControllerCreated()) {
        Zavel::Common::Resource::ResourceLoader::LoadInstantiateTemplate(
            Zavel::Common::Resource::ResourceItem::Common__ZavelAppController);
        AppControllerCreated() = Zavel::App::ZavelAppController::Instance();
    }
    SceneManager::Instance()->SetActiveSceneInstance(this);
}

void SceneBase::OverwriteEventSystemPixelDragThreshold() {
    if (engine::EventSystem* events = engine::EventSystem::Current()) {
        events->SetDragThreshold(kPixelDragThreshold);
    }
}

void SceneBase::OnTransitionOpened() {
    Common::Notice::NoticeManager::Instance()->SetState(Common::Notice::NoticeManager::State::Play);
}

}  // namespace Zavel::Scenes
