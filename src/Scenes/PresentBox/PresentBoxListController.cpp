/*
 * Holds the rows of one present list and serves them to a recycling grid, which asks for a count
 * and then for rows by index. Init comes first, since it finds the grid and stores the callbacks.
 * AddListItems stores the first page without drawing it, and InitList then binds the grid to the
 * rows; later pages and removals redraw the bound grid. Reaching the end of the scroll asks the
 * owner for more while the server's total exceeds the rows held.
 */
#include "Scenes/PresentBox/PresentBoxListController.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIScrollChecker/UIScrollChecker.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PresentBox {

using Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

void PresentBoxListController::Init(ListType type, ItemClick onItemClick,
                                    std::function<void()> onEndDrag) {
    // If the object has no grid this stays null, and InitList and redraw then do nothing.
    scrollGridViewController = Owner().GetComponent<UICellRecycleScrollView>();
    // The scroll checker keeps the callback, so it holds a Ref that is tested before each use.
    engine::Ref<PresentBoxListController> self(this);
    if (scrollChecker) {
        scrollChecker->SetScrollEndPositionCallback([self] {
            if (self) {
                self->onScrollEnd();
            }
        });
    }
    textAllAcceptanced->SetEnabled(false);
    listType = type;
    callbackItemClick = std::move(onItemClick);
    callbackEndDrag = std::move(onEndDrag);
    textAllAcceptanced->SetTextFromMessageMasterId(
        type == ListType::History ? "G_presentBox_history_002" : "G_presentBox_main_002");
}

void PresentBoxListController::InitList() {
    if (scrollGridViewController) {
        scrollGridViewController->initWith(this);
        // Until this is set redraw does nothing, so rows can be changed before the grid knows its
        // delegate.
        bound = true;
    }
}

void PresentBoxListController::AddListItems(ListType type,
                                            const std::vector<PresentItemModel>& items,
                                            std::int32_t itemCountAll) {
    if (items.empty()) {
        textAllAcceptanced->SetEnabled(true);
        return;
    }
    textAllAcceptanced->SetEnabled(false);
    const bool firstFill = presentItemList.empty();
    // The header row goes in once, ahead of the first page: 20 presents make 21 rows, and a second
    // page of 5 makes 26.
    if (firstFill) {
        presentItemList.push_back(PresentItemModel::CreateAttentionItem(type));
    }
    presentItemList.insert(presentItemList.end(), items.begin(), items.end());
    if (!firstFill) {
        // The scroll position is not reset, so a page added at the bottom does not throw the
        // player back to the top.
        redraw(false);
    }
    // The total on the server, not the number loaded; onScrollEnd compares the two.
    presentCount = itemCountAll;
    textAllAcceptanced->SetEnabled(itemCountAll == 0);
}

void PresentBoxListController::RemoveItem(std::int64_t presentId) {
    const auto at = std::find_if(presentItemList.begin(), presentItemList.end(),
                                 [presentId](const PresentItemModel& row) {
                                     // The header is skipped whatever its PresentId holds, so it
                                     // cannot be removed by number.
                                     return !row.IsAttentionText && row.PresentId == presentId;
                                 });
    if (at == presentItemList.end()) {
        return;
    }
    presentItemList.erase(at);
    // Once the last present is gone only the header remains, and RemoveItemAll clears that as
    // well.
    if (PresentItemCount() > 0) {
        redraw(false);
    } else {
        textAllAcceptanced->SetEnabled(true);
        RemoveItemAll();
    }
}

void PresentBoxListController::RemoveItemAll() {
    presentItemList.clear();
    redraw(true);
}

std::int32_t PresentBoxListController::PresentItemCount() const {
    // One row is the header alone, so sizes 0 and 1 both count as 0 and size 2 as 1. The check
    // also keeps an empty list from giving -1.
    return presentItemList.size() >= 2 ? static_cast<std::int32_t>(presentItemList.size()) - 1 : 0;
}

UICellRecycleScrollView* PresentBoxListController::GridViewController() const {
    return scrollGridViewController.Get();
}

std::int32_t PresentBoxListController::CalcDrawGridCount() {
    return static_cast<std::int32_t>(presentItemList.size());
}

IRecycleCellData* PresentBoxListController::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    // Points into the vector, so it holds only until rows are added or removed; the grid has to
    // ask again after a redraw.
    return &presentItemList[static_cast<std::size_t>(index)];
}

void PresentBoxListController::OnGridViewCellSelected(std::int32_t index) {
    // The index counts the header row: 0 is the header and the first present is 1. A selected
    // header reaches the handler like any other row.
    if (index < 0 || index >= CalcDrawGridCount()) {
        engine::Log::Error("PresentBoxPopup.OnGridViewCellSelected: failed index");
        return;
    }
    if (callbackItemClick) {
        // A copy: the handler may clear the rows it was given.
        const PresentItemModel row = presentItemList[static_cast<std::size_t>(index)];
        callbackItemClick(row);
    }
}

void PresentBoxListController::redraw(bool resetScroll) {
    if (bound && scrollGridViewController) {
        scrollGridViewController->UpdateContents(resetScroll);
    }
}

void PresentBoxListController::onScrollEnd() {
    // With 20 of 45 presents loaded this asks for more; at 45 it stays quiet.
    if (PresentItemCount() < presentCount && callbackEndDrag) {
        callbackEndDrag();
    }
}

void PresentBoxListController::OnCloned(const engine::CloneMap& map) {
    // Only the template's references need redirecting; the grid is looked up again on the copy's
    // own object in Init.
    scrollChecker = map.Remap(scrollChecker);
    textAllAcceptanced = map.Remap(textAllAcceptanced);
}

}  // namespace Zavel::Scenes::PresentBox
