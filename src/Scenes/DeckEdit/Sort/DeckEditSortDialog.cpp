/*
 * Lets the user pick a list view's sort key in a grid of toggle buttons. Creation copies the
 * view's keys and opens the grid, whose button order follows that copy, so a tapped index leads
 * back to its key. The grid's callbacks reach this object through a shared cell that the
 * destructor empties, which lets them run after the object is gone. Closing destroys the grid but
 * keeps this object, and Show builds a new grid from it.
 */
#include "Scenes/DeckEdit/Sort/DeckEditSortDialog.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Utility/MessageText.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"

namespace Zavel::Scenes::DeckEdit {

using Scenes::Common::Dialog::ToggleButtonGridDialog;

std::unique_ptr<DeckEditSortDialog> DeckEditSortDialog::CreateSortDialog(
    SettingViewType settingViewType, Zavel::Common::Utility::LoadChecker* loadChecker,
    std::function<void()> sortAction) {
    // Refused before anything is built, so no half-made dialog or grid is left behind.
    if (settingViewType == SettingViewType::Deck) {
        throw std::invalid_argument("unsupported viewType");
    }
    std::unique_ptr<DeckEditSortDialog> made(
        new DeckEditSortDialog(settingViewType, std::move(sortAction)));
    made->open(loadChecker);
    return made;
}

void DeckEditSortDialog::open(Zavel::Common::Utility::LoadChecker* loadChecker) {
    std::vector<std::string> labels;
    // Labels must keep the order of allSortKeys: the tap handler and the preselected index both
    // count by it.
    for (const DeckEditSortKey key : allSortKeys) {
        labels.push_back(DeckEditSortController::GetSortButtonText(key));
    }
    // The callbacks copy the shared cell, not this pointer, so the cell stays readable as long as
    // any of them exists.
    const std::shared_ptr<DeckEditSortDialog*> self = alive;
    const auto close = [self] {
        if (DeckEditSortDialog* dialog = *self) {
            dialog->DestroyDialog();
        }
    };
    ToggleButtonGridDialog::Create(
        Scenes::Common::Dialog::ToggleButtonGridLayout::col2,
        Scenes::Common::Utility::MessageText("G_deckEdit_sort_title_0002"), labels,
        [self](ToggleButtonGridDialog::ToggleButton& tapped,
               std::vector<ToggleButtonGridDialog::ToggleButton*>& buttons) {
            // Makes the toggles act as a single choice: the tapped button goes on and the rest go
            // off, even when it was on already.
            for (auto* button : buttons) {
                button->ChangeState(button == &tapped);
            }
            DeckEditSortDialog* dialog = *self;
            // The cast lets one comparison cover both ends: an index of -1 becomes a huge unsigned
            // value and fails the size test.
            const auto index = static_cast<std::size_t>(tapped.Index);
            if (dialog && index < dialog->allSortKeys.size()) {
                DeckEditSortController::Instance().ChangeSortKeyOf(dialog->settingViewType,
                                                                   dialog->allSortKeys[index]);
            }
        },
        [self, close](std::vector<ToggleButtonGridDialog::ToggleButton*>&) {
            // The grid is closed before the re-sort, so sortAction runs with no grid held. The
            // cell is read again afterwards rather than trusting a pointer taken before the close.
            close();
            if (DeckEditSortDialog* dialog = *self; dialog && dialog->sortAction) {
                dialog->sortAction();
            }
        },
        close,
        [self](ToggleButtonGridDialog* made) {
            // The grid may be ready after this object has died. Nobody would then hold it to close
            // it, so it is destroyed on the spot.
            if (DeckEditSortDialog* dialog = *self) {
                dialog->sortDialogImpl = made;
            } else if (made) {
                made->Destroy();
            }
        },
        loadChecker,
        std::vector<int>{
            DeckEditSortController::Instance().GetCurrentSortKeyIndex(settingViewType)});
}

// The key list is a copy, so it does not depend on the controller staying alive.
DeckEditSortDialog::DeckEditSortDialog(SettingViewType settingViewType,
                                       std::function<void()> sortAction)
    : sortAction(std::move(sortAction)),
      allSortKeys(DeckEditSortController::Instance().GetSortKeys(settingViewType)),
      settingViewType(settingViewType),
      alive(std::make_shared<DeckEditSortDialog*>(this)) {}

// The cell is emptied first, so that a callback set off by destroying the grid finds null instead
// of an object half destroyed.
DeckEditSortDialog::~DeckEditSortDialog() {
    *alive = nullptr;
    DestroyDialog();
}

void DeckEditSortDialog::Show() {
    // Opening anew reads the current key index again, so the grid marks the key chosen last.
    if (!sortDialogImpl) {
        open(nullptr);
    }
}

// May be called repeatedly: the reference is cleared, so a second call finds nothing to destroy.
void DeckEditSortDialog::DestroyDialog() {
    if (sortDialogImpl) {
        sortDialogImpl->Destroy();
    }
    sortDialogImpl = nullptr;
}

}  // namespace Zavel::Scenes::DeckEdit
