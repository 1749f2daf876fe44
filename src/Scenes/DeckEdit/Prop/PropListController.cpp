/*
 * Holds the shown props in displayProps and serves them by index to the recycling grid. InitWith
 * clears the list, so it comes before the AddDisplayProp calls; InitList then waits for the grid,
 * sorts and fills it. An index means a position in the current order, so a reordered or replaced
 * list needs the redraw that RedrawList does. Each sort takes its key and direction from the
 * shared sort controller and reports them to the delegate.
 */
#include "Scenes/DeckEdit/Prop/PropListController.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Prop/PropDetailPopup.h"
#include "Scenes/DeckEdit/Prop/IPropListControllerDelegate.h"
#include "Scenes/DeckEdit/Prop/PropModel.h"
#include "Scenes/DeckEdit/Prop/UIPropRecycleCell.h"
#include "Scenes/DeckEdit/Sort/DeckEditSortController.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void PropListController::InitWith(std::string charaId,
                                  IPropListControllerDelegate* propListControllerDelegate) {
    currentCharaId = std::move(charaId);
    delegator = propListControllerDelegate;
    displayProps.clear();
    emptyText->SetTextFromMessageMasterId("G_deckEdit_fixed_text_empty_list");
    // Shown, when the player owns none, once the grid is up.
    emptyObject->SetActive(false);
}

void PropListController::AddDisplayProp(std::shared_ptr<PropModel> prop) {
    displayProps.push_back(std::move(prop));
}

engine::Task PropListController::InitList(Zavel::Common::Utility::LoadChecker* loads) {
    // Closes the count of an earlier InitList that has not ended, before listLoads is overwritten.
    endListLoad();
    if (loads) {
        loads->LoadStart();
        listLoads = loads->Watched();
    }
    co_await propListView->WaitForReady();
    // Sorting comes before initWith so that the first cells are already drawn in the final order.
    sort();
    propListView->initWith(this);
    showEmptyObject();
    isListReady = true;
    // Comes last because CellDrawLoads gives out this checker only until here, and the first cells
    // need it for their pictures.
    endListLoad();
}

// A list destroyed before it is up ends its count too, so that no wait is left hanging.
void PropListController::endListLoad() {
    Zavel::Common::Utility::LoadChecker* loads = listLoads.Get();
    // Cleared before LoadFinish, so a further call, such as the one from OnDestroy, finds nothing
    // and the count ends once.
    listLoads = {};
    if (loads) {
        loads->LoadFinish();
    }
}

void PropListController::OnDestroy() {
    endListLoad();
}

void PropListController::RedrawList(bool withResetScroll, const std::optional<Props>& props) {
    if (props) {
        displayProps = *props;
        sort();
    }
    showEmptyObject();
    propListView->UpdateContents(withResetScroll);
}

void PropListController::ResetDisplayPropSelected() {
    for (const auto& prop : displayProps) {
        prop->ChangeSelected(false);
    }
}

void PropListController::SortAndRedraw() {
    sort();
    RedrawList(false);
}

// Sorting is total (the seq breaks ties), so a stable sort only keeps the work small.
void PropListController::sort() {
    const DeckEditSortState& state =
        DeckEditSortController::Instance().GetDeckEditSortState(SettingViewType::Prop);
    std::stable_sort(displayProps.begin(), displayProps.end(),
                     [&state](const auto& a, const auto& b) {
                         return a->CompareTo(*b, state.SortKey, state.IsDescending) < 0;
                     });
    if (delegator) {
        delegator->OnSortComplete(state.SortKey, state.IsDescending);
    }
}

void PropListController::showEmptyObject() {
    // Goes by the delegate's total, not by displayProps: with 12 props in total and none
    // displayed, the text stays hidden. Without a delegate it is hidden too.
    emptyObject->SetActive(delegator && delegator->GetAllPropQty() < 1);
}

std::int32_t PropListController::CalcDrawGridCount() {
    return static_cast<std::int32_t>(displayProps.size());
}

Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData*
PropListController::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    // The grid gets a borrowed pointer; displayProps keeps its share of the ownership.
    return displayProps[static_cast<std::size_t>(index)].get();
}

void PropListController::OnGridViewCellSelected(std::int32_t index) {
    if (delegator && index >= 0 && index < CalcDrawGridCount()) {
        delegator->OnPropElementTapped(displayProps[static_cast<std::size_t>(index)]);
    }
}

const std::shared_ptr<PropModel>* PropListController::propOf(
    const UIPropRecycleCell& propCell) const {
    // The cell's index may date from a longer list: index 9 with 5 props left gives null. The
    // returned pointer points into the vector, so use it before the list changes.
    const std::int32_t index = propCell.DataIndex;
    if (!propCell.Prop() || index < 0 || index >= static_cast<std::int32_t>(displayProps.size())) {
        return nullptr;
    }
    return &displayProps[static_cast<std::size_t>(index)];
}

void PropListController::executePropCellLongPressedAction(UIPropRecycleCell& propCell) {
    if (const auto* prop = propOf(propCell)) {
        Scenes::Common::Prop::PropDetailPopup::Create(*(*prop)->Data, true);
    }
}

void PropListController::executePropCellFavoriteButtonTappedAction(UIPropRecycleCell& propCell) {
    if (const auto* prop = propOf(propCell); prop && delegator) {
        delegator->OnPropElementFavoriteButtonTapped(*prop);
    }
}

// Points the three template references at the clone's own objects.
void PropListController::OnCloned(const engine::CloneMap& map) {
    propListView = map.Remap(propListView);
    emptyObject = map.Remap(emptyObject);
    emptyText = map.Remap(emptyText);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
