#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Scenes/SceneBase.h"
#include "engine/core/object.h"
#include "engine/core/scene_loader.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::Dialog {
class ToggleButtonGridDialog;
}

namespace Zavel::Scenes::DeckEdit {

class TestColorButton;

// The developer's scene for trying the layouts of deck edit and of its popups on made-up data.
// No scene change reaches it: it runs only when the game is started on it, on a device already
// registered with the server.
class TestDeckEditLayoutScene : public SceneBase {
public:
    // Outside the build's scene list, so that no load by build index can open it.
    static constexpr int SceneIndex = 1000;
    static void Register(engine::SceneLoader& scenes);

    struct DebugAction {
        std::string label;
        std::function<void()> action;
    };
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack>) override {}

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> button;
    engine::Ref<TestColorButton> left;
    engine::Ref<TestColorButton> right;

protected:
    void OnStart() override;

private:
    void onLoggedIn();
    void createToggleButtonGridDialog();
    // A grid of `labels` whose toggles run the action of their index.
    void openGrid(const std::vector<std::string>& labels);
    void openThirtyButtonGrid();
    static void openCardDetail();
    // The menu's test actions, in order.
    std::vector<DebugAction> makeDebugActions();

    std::vector<DebugAction> debugActions;
    engine::Ref<Common::Dialog::ToggleButtonGridDialog> toggleButtonGridDialog;
};

}  // namespace Zavel::Scenes::DeckEdit
