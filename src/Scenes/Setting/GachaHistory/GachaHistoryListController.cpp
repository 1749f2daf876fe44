/*
 * Holds the rows of the history list and serves them to a recycling scroll view as its delegate.
 * Init stores the end-of-scroll action, takes the first rows and starts a task that hooks this
 * object to the view once the view is ready. Rows added earlier simply wait in the vector; later
 * ones need AddGachaHistoryList followed by UpdateContents.
 */
#include "Scenes/Setting/GachaHistory/GachaHistoryListController.h"

#include <utility>

#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Setting::GachaHistory {

using Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

void GachaHistoryListController::Init(const Records& records, std::function<void()> onEndDrag) {
    // Looked up on this object at run time, so OnCloned has nothing to remap for it.
    scrollGridViewController = Owner().GetComponent<UICellRecycleScrollView>();
    engine::Ref<GachaHistoryListController> self(this);
    if (scrollChecker) {
        // The lambda reads callbackEndDrag when it fires, so it can be registered before the
        // action is stored below.
        scrollChecker->SetScrollEndPositionCallback([self] {
            if (self && self->callbackEndDrag) {
                self->callbackEndDrag();
            }
        });
    }
    callbackEndDrag = std::move(onEndDrag);
    if (!records.empty()) {
        AddGachaHistoryList(records);
    }
    StartTask(initialize());
}

engine::Task GachaHistoryListController::initialize() {
    co_await engine::NextFrame{};
    if (!scrollGridViewController) {
        co_return;
    }
    co_await scrollGridViewController->WaitForReady();
    scrollGridViewController->initWith(this);
    // Set last, because IsReady reports it and UpdateContents relies on it before touching the
    // view.
    delegated = true;
}

void GachaHistoryListController::AddGachaHistoryList(const Records& records) {
    for (const auto& record : records) {
        gachaHistoryModels.emplace_back(record);
    }
}

void GachaHistoryListController::UpdateContents(bool resetScroll) {
    if (delegated) {
        scrollGridViewController->UpdateContents(resetScroll);
    }
}

bool GachaHistoryListController::IsReady() const {
    return delegated;
}

std::int32_t GachaHistoryListController::CalcDrawGridCount() {
    return static_cast<std::int32_t>(gachaHistoryModels.size());
}

IRecycleCellData* GachaHistoryListController::FindCellDataAt(std::int32_t index) {
    // With 15 rows, index 14 gives a row and 15 gives null. The pointer leads into the vector, so
    // appending rows can invalidate it.
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    return &gachaHistoryModels[static_cast<std::size_t>(index)];
}

void GachaHistoryListController::OnCloned(const engine::CloneMap& map) {
    scrollChecker = map.Remap(scrollChecker);
}

}  // namespace Zavel::Scenes::Setting::GachaHistory
