#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Scenes/DeckEdit/DeckEditSortKey.h"
#include "Scenes/DeckEdit/SettingViewType.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}
namespace Zavel::Scenes::Common::Dialog {
class ToggleButtonGridDialog;
}

namespace Zavel::Scenes::DeckEdit {

// A list view's choice of sort key: a toggle takes its key at once, OK closes the dialog and
// re-sorts, Cancel only closes it (the key tapped stays the view's). Made once per view and
// opened again, on the key chosen last, on later taps. Its grid dialog is closed rather than
// hidden: a hidden dialog left on the dialog stack keeps its container over the view and
// swallows every tap.
class DeckEditSortDialog {
public:
    // Throws std::invalid_argument "unsupported viewType" for the deck view.
    static std::unique_ptr<DeckEditSortDialog> CreateSortDialog(
        SettingViewType settingViewType, Zavel::Common::Utility::LoadChecker* loadChecker,
        std::function<void()> sortAction);
    ~DeckEditSortDialog();

    // Opens the grid dialog again unless it is open.
    void Show();
    void DestroyDialog();

private:
    DeckEditSortDialog(SettingViewType settingViewType, std::function<void()> sortAction);
    void open(Zavel::Common::Utility::LoadChecker* loadChecker);

    engine::Ref<Scenes::Common::Dialog::ToggleButtonGridDialog> sortDialogImpl;
    std::function<void()> sortAction;
    std::vector<DeckEditSortKey> allSortKeys;
    SettingViewType settingViewType;
    // Outlives the dialog object for the grid's callbacks.
    std::shared_ptr<DeckEditSortDialog*> alive;
};

}  // namespace Zavel::Scenes::DeckEdit
