/*
 * Wires the two buttons above a list to the view's sort state and shows that state as text.
 * InitForView builds the tap actions and hands them to InitWith: one opens the sort dialog, the
 * other flips the order in the controller and calls resort. The dialog is made on the first tap
 * and owned by the panel, so its grid closes when the panel goes.
 */
#include "Scenes/DeckEdit/Sort/UIDeckEditSortPanel.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortDialog.h"
#include "engine/core/clone_map.h"

namespace Zavel::Scenes::DeckEdit {

void UIDeckEditSortPanel::InitWith(std::function<void()> onSortButtonTapped,
                                   std::function<void()> onOrderSwitchButtonTapped,
                                   const DeckEditSortState& state) {
    sortButton->SetOnClickAction(std::move(onSortButtonTapped));
    orderSwitchButton->SetOnClickAction(std::move(onOrderSwitchButtonTapped));
    SetSortButtonText(state);
}

void UIDeckEditSortPanel::InitForView(SettingViewType view, std::function<void()> resort,
                                      std::function<bool()> isBusy) {
    // The actions hold a Ref instead of a bare pointer, so a tap that comes after the panel's end
    // is noticed and ignored.
    engine::Ref<UIDeckEditSortPanel> self(this);
    // Asked anew at each tap. An empty isBusy counts as not busy, which avoids calling an empty
    // function.
    const auto busy = [isBusy] { return isBusy && isBusy(); };
    InitWith(
        [self, view, resort, busy] {
            if (!self || busy()) {
                return;
            }
            if (self->sortDialog) {
                self->sortDialog->Show();
                return;
            }
            // The dialog keeps its own copy of resort and runs it on OK, so a key choice and an
            // order switch end in the same call.
            self->sortDialog = DeckEditSortDialog::CreateSortDialog(view, nullptr, resort);
        },
        [self, view, resort, busy] {
            if (!self || busy()) {
                return;
            }
            // The state is flipped before resort runs, so a resort that reads the controller sees
            // the new order. This tap does not write the labels; SetSortButtonText does.
            DeckEditSortController::Instance().SwitchOrder(view);
            if (resort) {
                resort();
            }
        },
        DeckEditSortController::Instance().GetDeckEditSortState(view));
}

// Closes the grid but keeps the dialog object, so the next tap goes through Show instead of making
// another.
void UIDeckEditSortPanel::DestroySortDialog() {
    if (sortDialog) {
        sortDialog->DestroyDialog();
    }
}

void UIDeckEditSortPanel::SetSortButtonText(const DeckEditSortState& state) {
    sortButtonText->SetText(DeckEditSortController::GetSortButtonText(state.SortKey));
    // Names the order now in force, not the one a tap would bring: descending for true, ascending
    // for false.
    orderSwitchText->SetText(state.IsDescending ? "降順" : "昇順");
}

void UIDeckEditSortPanel::OnCloned(const engine::CloneMap& map) {
    sortButton = map.Remap(sortButton);
    sortButtonText = map.Remap(sortButtonText);
    orderSwitchButton = map.Remap(orderSwitchButton);
    orderSwitchText = map.Remap(orderSwitchText);
}

}  // namespace Zavel::Scenes::DeckEdit
