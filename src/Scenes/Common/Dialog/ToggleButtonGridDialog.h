#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Dialog/DialogBase.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/ui/grid_layout_group.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Common::Dialog {

enum class ToggleButtonGridLayout { col2 = 2, col3 = 3 };

// A grid of toggle buttons in two or three columns with OK and cancel. The rules of choice
// belong to the opener, which reads and changes the states in its callback and closes the
// dialog itself.
class ToggleButtonGridDialog : public Zavel::Common::Dialog::DialogBase {
public:
    using ToggleButton = Zavel::Common::UIComponents::UIToggleButton;
    using StateChanged = std::function<void(ToggleButton&, std::vector<ToggleButton*>&)>;
    using OkTapped = std::function<void(std::vector<ToggleButton*>&)>;

    // Throws std::invalid_argument "no button label" for no labels and "unsupported layout"
    // for another layout, before anything loads. The template loads counted on `loadChecker`;
    // one that fails makes nothing and runs `onNotCreated`.
    static void Create(ToggleButtonGridLayout layout, const std::string& displayTitleText,
                       const std::vector<std::string>& buttonLabelTexts,
                       StateChanged callbackOnToggleButtonStateChanged, OkTapped onOkButtonTapped,
                       std::function<void()> onCancelButtonTapped,
                       std::function<void(ToggleButtonGridDialog*)> onCreated,
                       Zavel::Common::Utility::LoadChecker* loadChecker,
                       std::optional<std::vector<int>> selectedDefaultIndexes,
                       std::function<void()> onNotCreated = nullptr);

    void Show();
    void Hide();
    // Closes through the dialog stack, which shows the dialog below again.
    void Destroy();

    const std::vector<ToggleButton*>& ToggleButtons() const { return toggleButtons; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> titleText;
    engine::Ref<engine::SceneObject> buttonListArea;
    engine::Ref<ToggleButton> buttonOriginal;
    engine::Ref<engine::GridLayoutGroup> grid;
    engine::Ref<Zavel::Common::UIComponents::UIButton> cancelButton;
    engine::Ref<Zavel::Common::UIComponents::UIButton> okButton;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void initWith(int columnLength, const std::string& displayTitleText,
                  const std::vector<std::string>& buttonLabelTexts, StateChanged callback,
                  OkTapped onOk, std::function<void()> onCancel,
                  const std::vector<int>& selectedDefaultIndexes);

    std::vector<ToggleButton*> toggleButtons;
    StateChanged callback;
};

}  // namespace Zavel::Scenes::Common::Dialog
