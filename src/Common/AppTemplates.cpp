/*
 * Fills the template registry with the overlay, dialog and manager templates, then adds two of its
 * own, for the scene manager and the app controller. Each entry pairs a path with a function that
 * builds the object under a given parent, so registering makes no scene objects yet. The
 * controller's template carries the paths of the other managers' templates.
 */
#include "Common/AppTemplates.h"

#include "Common/AndroidBackKey/AndroidBackKeyTemplates.h"
#include "Common/Dialog/DialogTemplates.h"
#include "Common/Loading/LoadingTemplates.h"
#include "Common/Popup/PopupTemplates.h"
#include "Common/Touch/TouchTemplates.h"
#include "Common/Transition/TransitionTemplates.h"
#include "Common/ZavelAppController.h"
#include "Scenes/Common/Notice/NoticeTemplates.h"
#include "Scenes/SceneBase.h"
#include "Scenes/SceneManager.h"

namespace Zavel::Common {

void AppTemplates::Register(engine::TemplateRegistry& registry) {
    Transition::TransitionTemplates::Register(registry);
    Loading::LoadingTemplates::Register(registry);
    Popup::RegisterPopupTemplates(registry);
    Dialog::RegisterDialogTemplates(registry);
    Touch::RegisterTouchTemplates(registry);
    AndroidBackKey::RegisterAndroidBackKeyTemplates(registry);
    Scenes::Common::Notice::RegisterNoticeTemplates(registry);
    // The scene manager needs no view, so a bare object with the component is enough. The
    // controller below gets the same path constant.
    registry.Register(SceneManager, [](engine::SceneObject& parent) {
        engine::SceneObject* root = engine::SceneObject::Create("SceneManager", &parent);
        root->AddComponent<Scenes::SceneManager>();
        return root;
    });
    registry.Register(Scenes::SceneBase::AppControllerTemplate, [](engine::SceneObject& parent) {
        engine::SceneObject* root = engine::SceneObject::Create("ZavelAppController", &parent);
        auto* controller = root->AddComponent<ZavelAppController>();
        // Only paths are stored here, not objects. Each has to be the constant its template was
        // registered under, or the lookup by path will not find it.
        controller->popupManagerTemplate = Popup::PopupManagerTemplatePath;
        controller->touchStopperTemplate = Touch::TouchStopperTemplatePath;
        controller->transitionAnimatorTemplate =
            Transition::TransitionTemplates::TransitionAnimator;
        controller->sceneManagerTemplate = SceneManager;
        controller->networkLoadingTemplate = Loading::LoadingTemplates::LoadingManager;
        controller->touchEffectManagerTemplate = Touch::TouchEffectManagerTemplatePath;
        controller->noticeManagerTemplate = Scenes::Common::Notice::NoticeManagerTemplatePath;
        controller->androidBackKeyManagerTemplate =
            AndroidBackKey::AndroidBackKeyManagerTemplatePath;
        return root;
    });
}

}  // namespace Zavel::Common
