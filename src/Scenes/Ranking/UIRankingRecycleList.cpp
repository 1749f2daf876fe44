/*
 * Feeds a fixed set of row models to a recycling scroll view and passes taps back to the owner.
 * Init stores the models and callback, then starts a task that finds the scroll view on the same
 * object, waits for it and hands this list over as its delegate. From then on the delegate methods
 * answer out of the stored models, which this object keeps alive while handing out plain pointers.
 */
#include "Scenes/Ranking/UIRankingRecycleList.h"

#include <algorithm>
#include <utility>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking {

using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

void UIRankingRecycleList::Init(Models models, std::function<void(std::int32_t)> selected,
                                float scrollPos) {
    // Both members are set before the task starts, because the view's questions after initWith are
    // answered from them.
    itemModels = std::move(models);
    onSelected = std::move(selected);
    StartTask(initialize(scrollPos));
}

engine::Task UIRankingRecycleList::initialize(float scrollPos) {
    co_await engine::NextFrame{};
    auto* view = Owner().GetComponent<UICellRecycleScrollView>();
    // Without a scroll view on this object the task ends here and IsReady stays false.
    if (!view) {
        co_return;
    }
    // A view that is ready already binds its cells in this frame.
    if (!view->IsReady()) {
        co_await view->WaitForReady();
    }
    view->initWith(this);
    // Only a place below 1 is passed on: 0.25 moves the view, while the default 1 leaves it where
    // initWith put it.
    if (scrollPos < 1) {
        view->ChangeScrollPosition(scrollPos);
    }
    isReady = true;
}

std::vector<UIRankingRecycleList::UIRecycleCell*> UIRankingRecycleList::BoundCells() const {
    std::vector<UIRecycleCell*> bound;
    if (const auto* view = Owner().GetComponent<UICellRecycleScrollView>()) {
        for (const auto& cell : view->Cells()) {
            // With 3 models, indexes 0 to 2 pass; a cell at -1 or 3 is left out, as is an inactive
            // one.
            if (cell && cell->Owner().ActiveSelf() && cell->DataIndex >= 0 &&
                cell->DataIndex < static_cast<std::int32_t>(itemModels.size())) {
                bound.push_back(cell.Get());
            }
        }
    }
    // The view's cell order need not match the rows, since cells are reused, so the index decides.
    std::sort(bound.begin(), bound.end(), [](const UIRecycleCell* a, const UIRecycleCell* b) {
        return a->DataIndex < b->DataIndex;
    });
    return bound;
}

std::int32_t UIRankingRecycleList::CalcDrawGridCount() {
    return static_cast<std::int32_t>(itemModels.size());
}

UIRankingRecycleList::IRecycleCellData* UIRankingRecycleList::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    return itemModels[static_cast<std::size_t>(index)].get();
}

void UIRankingRecycleList::OnGridViewCellSelected(std::int32_t index) {
    if (!onSelected) {
        return;
    }
    // Catches an index out of range as well as a null model; the callback then isn't called.
    if (FindCellDataAt(index) == nullptr) {
        engine::Log::Error("[UIRankingRecycleList] no model at the selected row");
        return;
    }
    onSelected(index);
}

}  // namespace Zavel::Scenes::Ranking
