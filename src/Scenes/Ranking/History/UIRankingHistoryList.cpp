/*
 * Supplies a recycle scroll view with row models and passes its selections on to the handler given
 * to Init.
 */
#include "Scenes/Ranking/History/UIRankingHistoryList.h"

#include <utility>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Ranking::History {

using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

// The models are stored before the task starts, because the scroll view asks this object for the
// row count and data.
void UIRankingHistoryList::Init(Models models, std::function<void(std::int32_t)> selected) {
    itemModels = std::move(models);
    onSelected = std::move(selected);
    StartTask(initialize());
}

engine::Task UIRankingHistoryList::initialize() {
    co_await engine::NextFrame{};
    auto* view = Owner().GetComponent<UICellRecycleScrollView>();
    if (!view) {
        co_return;
    }
    co_await view->WaitForReady();
    view->initWith(this);
    // Set last, so whoever waits for readiness finds the scroll view already initialised with this
    // list.
    isReady = true;
}

std::int32_t UIRankingHistoryList::CalcDrawGridCount() {
    return static_cast<std::int32_t>(itemModels.size());
}

// With four models, indices 0 to 3 are valid and others give null. The list keeps ownership; cells
// compare the pointer to recognise their row.
UIRankingHistoryList::IRecycleCellData* UIRankingHistoryList::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    return itemModels[static_cast<std::size_t>(index)].get();
}

void UIRankingHistoryList::OnGridViewCellSelected(std::int32_t index) {
    if (!onSelected) {
        return;
    }
    // The blank row has a model and passes this test, so the handler must deal with it itself.
    if (FindCellDataAt(index) == nullptr) {
        engine::Log::Error("[UIRankingHistoryList] no history at the selected row");
        return;
    }
    onSelected(index);
}

}  // namespace Zavel::Scenes::Ranking::History
