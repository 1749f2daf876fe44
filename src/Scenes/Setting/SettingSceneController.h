#pragma once

#include <functional>
#include <stack>

#include "Common/Utility/LoadChecker.h"
#include "Scenes/Setting/Menu/SettingMenuViewController.h"
#include "Scenes/Setting/SettingViewControllerBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}
namespace Zavel::Scenes::Common::Footer {
class Footer;
}

namespace Zavel::Scenes::Setting {

class SettingSceneDataPack;

// The settings scene's root view: the title bar, one view at a time in the content area, and
// the footer's back, which steps back through the views passed and finally leaves the scene.
class SettingSceneController : public engine::Component {
public:
    void Initialize(Zavel::Common::Utility::LoadChecker* checker, SettingSceneDataPack* dataPack);

    SettingViewControllerBase* CurrentView() const { return currentViewController.Get(); }
    std::size_t StackDepth() const { return prevViewControllerStack.size(); }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<Menu::SettingMenuViewController> menuController;
    engine::Ref<engine::SceneObject> footerArea;

    engine::Ref<Zavel::Scenes::Common::Footer::Footer> footer;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void onChangeView(SettingViewControllerBase* view);
    void backToPrevious();
    void showTitle();

    engine::Ref<SettingViewControllerBase> currentViewController;
    // Its bottom entry is null: below the menu there is only the way out of the scene.
    std::stack<engine::Ref<SettingViewControllerBase>> prevViewControllerStack;
    std::function<void()> previousSceneAction;
};

}  // namespace Zavel::Scenes::Setting
