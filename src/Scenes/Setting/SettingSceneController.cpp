/*
 * Shows one settings view at a time and keeps the earlier ones on a stack. Each newly opened view
 * arrives through onChangeView, which hides and stacks the current one; the footer's back runs
 * backToPrevious, which undoes one step or leaves the scene.
 */
#include "Scenes/Setting/SettingSceneController.h"

#include <utility>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Setting/Menu/SettingMenuViewController.h"
#include "Scenes/Setting/SettingSceneDataPack.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting {

void SettingSceneController::Initialize(Zavel::Common::Utility::LoadChecker* checker,
                                        SettingSceneDataPack* dataPack) {
    // Emptied before the menu is initialized, because the menu receives the callback that pushes
    // onto this stack.
    prevViewControllerStack = {};
    engine::Ref<SettingSceneController> self(this);
    auto onView = [self](SettingViewControllerBase* view) {
        if (self) {
            self->onChangeView(view);
        }
    };
    if (dataPack) {
        previousSceneAction = dataPack->LoadPreviousScene;
        menuController->Initialize(dataPack->responseData, onView);
    } else {
        // Without a pack the menu gets an empty response and no way back is set, so back on the
        // first view has no scene action to run.
        menuController->Initialize({}, onView);
    }
    Common::Footer::Footer::Create(
        checker,
        [self](Common::Footer::Footer* created) {
            if (!self || !created) {
                return;
            }
            self->footer = created;
            created->Owner().SetParent(self->footerArea.Get(), false);
        },
        [self] {
            if (self) {
                self->backToPrevious();
            }
        },
        nullptr);
}

void SettingSceneController::onChangeView(SettingViewControllerBase* view) {
    if (currentViewController) {
        currentViewController->Hide();
    }
    // For the first view the current one is null, and that null is pushed on purpose. After the
    // menu and then one page, the stack holds null and the menu, and the page is current.
    prevViewControllerStack.push(currentViewController);
    currentViewController = view;
    showTitle();
}

void SettingSceneController::backToPrevious() {
    if (!prevViewControllerStack.empty()) {
        engine::Ref<SettingViewControllerBase> previous = prevViewControllerStack.top();
        prevViewControllerStack.pop();
        // Told before it is destroyed, since its back action runs on the live view.
        if (currentViewController) {
            currentViewController->OnBackToPrevious();
        }
        // A null entry means the first view was left: it is neither destroyed nor replaced, and
        // control falls through to the scene's own way back.
        if (previous) {
            if (currentViewController) {
                engine::SceneObject::Destroy(&currentViewController->Owner());
            }
            previous->Show();
            currentViewController = previous;
            showTitle();
            return;
        }
    }
    if (previousSceneAction) {
        previousSceneAction();
    }
}

void SettingSceneController::showTitle() {
    if (currentViewController) {
        titleText->SetTextFromMessageMasterId(currentViewController->GetTitleTextMsgId());
    }
}

// The footer isn't remapped, as Initialize creates it for each controller.
void SettingSceneController::OnCloned(const engine::CloneMap& map) {
    titleText = map.Remap(titleText);
    menuController = map.Remap(menuController);
    footerArea = map.Remap(footerArea);
}

}  // namespace Zavel::Scenes::Setting
