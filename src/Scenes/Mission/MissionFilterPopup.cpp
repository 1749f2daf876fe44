/*
 * Builds the toggle-button dialog for the character filter and reports the outcome to the caller.
 * The given list is copied, completed with its "all" and "etc" entries and kept in one shared
 * OpenFilter, which the dialog's callbacks capture so that it outlives Open. Taps are written into
 * that copy; OK hands it to the close callback, cancel hands over nullopt, and both then destroy
 * the dialog. A position in the copy, the label at that position and the button's Index are taken
 * to be the same number.
 */
#include "Scenes/Mission/MissionFilterPopup.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>

#include "Common/Master/MasterManager.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"

namespace Zavel::Scenes::Mission {

namespace {

using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridLayout;

std::string messageText(const char* id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

// What lives while the dialog is open.
struct OpenFilter {
    // The working copy, rewritten after each tap; the list given to Open is not touched.
    std::vector<MissionFilterState> filterStateItems;
    MissionFilterPopup::CloseCallback closeCallback;
    // Null until the creation callback has run, hence the tests in onOk and onCancel.
    engine::Ref<ToggleButtonGridDialog> dialog;
    // Create gets only a raw pointer to it, so this ownership keeps it alive while a callback
    // still holds the struct.
    std::shared_ptr<Zavel::Common::Utility::LoadChecker> checker;
};

}  // namespace

std::vector<MissionFilterState> MissionFilterPopup::WithOwnEntries(
    const std::vector<MissionFilterState>& filterStateList) {
    std::vector<MissionFilterState> items = filterStateList;
    // Looking up the key first makes repeated calls harmless: a list returned by an earlier OK
    // already has both entries and keeps its selections.
    if (!FindFilterEntry(items, MissionDefine::FilterCategoryAll)) {
        // "all" has to land at index 0, where FilterButtonIndexAll looks for it. For characters A
        // and B the result is all, A, B, etc, with only "all" added as chosen.
        items.insert(items.begin(), {MissionDefine::FilterCategoryAll,
                                     messageText("G_mission_sort_btn_000"), true});
    }
    if (!FindFilterEntry(items, MissionDefine::FilterCategoryEtc)) {
        items.push_back(
            {MissionDefine::FilterCategoryEtc, messageText("G_mission_sort_btn_999"), false});
    }
    return items;
}

void MissionFilterPopup::Open(const std::vector<MissionFilterState>& filterStateList,
                              CloseCallback closeCallback) {
    auto open = std::make_shared<OpenFilter>();
    open->filterStateItems = WithOwnEntries(filterStateList);
    open->closeCallback = std::move(closeCallback);
    open->checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    std::vector<std::string> labels;
    std::vector<int> selected;
    for (std::size_t i = 0; i < open->filterStateItems.size(); ++i) {
        labels.push_back(open->filterStateItems[i].Text);
        if (open->filterStateItems[i].IsSelected) {
            selected.push_back(static_cast<int>(i));
        }
    }
    const auto onChanged = [open](ToggleButtonGridDialog::ToggleButton& tapped,
                                  std::vector<ToggleButtonGridDialog::ToggleButton*>& buttons) {
        // Tapping "all" clears the others whatever its own new state is; if the tap switched it
        // off, the none-selected check below switches it on again.
        if (tapped.Index == MissionDefine::FilterButtonIndexAll) {
            for (auto* button : buttons) {
                if (button->Index != MissionDefine::FilterButtonIndexAll) {
                    button->ChangeState(false);
                }
            }
        } else if (tapped.IsSelected) {
            // Choosing A while "all" is on leaves only A on; tapping A again leaves nothing on,
            // and the next check brings "all" back.
            buttons[MissionDefine::FilterButtonIndexAll]->ChangeState(false);
        }
        if (std::none_of(buttons.begin(), buttons.end(),
                         [](const auto* button) { return button->IsSelected; })) {
            buttons[MissionDefine::FilterButtonIndexAll]->ChangeState(true);
        }
        for (const auto* button : buttons) {
            // The states are copied back only after the exclusion rules have settled them. A
            // negative Index would become a huge unsigned value and fail the bound test.
            const auto index = static_cast<std::size_t>(button->Index);
            if (index < open->filterStateItems.size()) {
                open->filterStateItems[index].IsSelected = button->IsSelected;
            }
        }
    };
    const auto onOk = [open](std::vector<ToggleButtonGridDialog::ToggleButton*>&) {
        if (open->closeCallback) {
            open->closeCallback(open->filterStateItems);
        }
        if (open->dialog) {
            open->dialog->Destroy();
        }
    };
    const auto onCancel = [open] {
        if (open->closeCallback) {
            // nullopt lets the caller tell a cancel from an OK that changed nothing.
            open->closeCallback(std::nullopt);
        }
        if (open->dialog) {
            open->dialog->Destroy();
        }
    };
    ToggleButtonGridDialog::Create(
        ToggleButtonGridLayout::col3, messageText("G_mission_sort_title"), labels, onChanged, onOk,
        onCancel, [open](ToggleButtonGridDialog* made) { open->dialog = made; },
        open->checker.get(), selected);
}

}  // namespace Zavel::Scenes::Mission
