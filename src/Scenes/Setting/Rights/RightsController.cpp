/*
 * Opens the rights page through the shared page loader.
 */
#include "Scenes/Setting/Rights/RightsController.h"

#include <utility>

#include "Scenes/Setting/SettingPage.h"

namespace Zavel::Scenes::Setting::Rights {

void RightsController::Create(Zavel::Common::Utility::LoadChecker* checker,
                              engine::SceneObject* parent, OnViewCreated onCreate,
                              std::function<void()> onBack) {
    // The back action is passed twice: the page keeps one copy for a later back step, and the
    // loader calls the other if the page can't be opened.
    LoadPage<RightsController>(
        Common::Dialog::AssetBundleItem::Scenes__Setting__UITemplates__Rights, checker, parent,
        [onBack](RightsController& page) { page.onBackAction = onBack; }, std::move(onCreate),
        onBack);
}

}  // namespace Zavel::Scenes::Setting::Rights
