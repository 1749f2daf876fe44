/*
 * Runs the filter dialog on a private copy of the caller's filter. Open turns the entries into
 * labels and preselected indices, and every callback it hands to the grid holds the same shared
 * state, which keeps the copy alive after Open returns. A click first settles the toggles among
 * themselves and then writes them into the copy; only confirming passes that copy on.
 */
#include "Scenes/MyProfile/ProfileChange/CharaIdFilterDialog.h"

#include <algorithm>
#include <memory>

#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::MyProfile::ProfileChange {

namespace {

using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
using ToggleButton = ToggleButtonGridDialog::ToggleButton;

// What the grid's callbacks share while the dialog is open.
struct FilterDialogState {
    CharaIdFilter filterStateList;
    std::function<void(const CharaIdFilter&)> resultCallback;
    std::function<void()> closedCallback;
    engine::Ref<ToggleButtonGridDialog> toggleButtonGridDialog;

    // The dialog reference is still empty when the grid could not be made, so closing then comes
    // down to running closedCallback.
    void Close() {
        if (toggleButtonGridDialog) {
            toggleButtonGridDialog->Destroy();
        }
        if (closedCallback) {
            closedCallback();
        }
    }
};

// Expects a non-empty list with All at the front, and the clicked button already in its new state.
void KeepAllExclusive(const ToggleButton& clicked, const std::vector<ToggleButton*>& buttons) {
    ToggleButton* all = buttons.front();
    if (clicked.Index != all->Index) {
        // The test includes All itself. Switching A on while All is on finds something on and
        // turns All off; switching off A as the last one finds nothing on and turns All back on.
        const bool anyOn = std::ranges::any_of(
            buttons, [&](const ToggleButton* button) { return button->IsSelected; });
        all->ChangeState(!anyOn);
        return;
    }
    // All was clicked while on. It cannot be switched off directly, as that would leave nothing
    // selected.
    if (!all->IsSelected) {
        all->ChangeState(true);
        return;
    }
    for (ToggleButton* button : buttons) {
        if (button != all) {
            button->ChangeState(false);
        }
    }
}

}  // namespace

void CharaIdFilterDialog::Open(const CharaIdFilter& filterTypeList,
                               std::function<void(const CharaIdFilter&)> resultCallback,
                               std::function<void()> closedCallback) {
    auto state = std::make_shared<FilterDialogState>();
    state->filterStateList = filterTypeList;
    state->resultCallback = std::move(resultCallback);
    state->closedCallback = std::move(closedCallback);
    std::vector<std::string> labels;
    std::vector<int> selected;
    for (std::size_t i = 0; i < filterTypeList.size(); ++i) {
        labels.push_back(filterTypeList[i].GetButtonText());
        if (filterTypeList[i].IsSelect) {
            selected.push_back(static_cast<int>(i));
        }
    }
    ToggleButtonGridDialog::Create(
        Zavel::Scenes::Common::Dialog::ToggleButtonGridLayout::col3,
        Zavel::Scenes::Common::Utility::MessageTextOrEmpty("G_profile_sort_dialog_title"), labels,
        [state](ToggleButton& clicked, std::vector<ToggleButton*>& buttons) {
            if (buttons.empty()) {
                return;
            }
            KeepAllExclusive(clicked, buttons);
            // Every button is copied back, not just the clicked one, because settling All may have
            // changed others. Index is the entry's place in the filter, and one outside it is
            // skipped.
            for (const ToggleButton* button : buttons) {
                if (button->Index >= 0 &&
                    static_cast<std::size_t>(button->Index) < state->filterStateList.size()) {
                    state->filterStateList[button->Index].IsSelect = button->IsSelected;
                }
            }
        },
        [state](std::vector<ToggleButton*>&) {
            // The result goes out before closing, so the caller has the new filter by the time
            // closedCallback runs.
            if (state->resultCallback) {
                state->resultCallback(state->filterStateList);
            }
            state->Close();
        },
        [state] { state->Close(); },
        [state](ToggleButtonGridDialog* made) { state->toggleButtonGridDialog = made; }, nullptr,
        selected, [state] { state->Close(); });
}

}  // namespace Zavel::Scenes::MyProfile::ProfileChange
