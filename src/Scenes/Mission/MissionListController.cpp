/*
 * Keeps one tab's missions in two lists: allMissions is the source, and displayMissions is derived
 * from it by rebuild, which filters and sorts. Each change goes to the source or the filter, then
 * through rebuild, then refresh, so the scroll view reads finished rows through the delegate
 * methods. Init starts a task that attaches the scroll view once it is ready, and refresh does
 * nothing until then. Row taps return through OnGridViewCellSelected to the handler given to Init.
 */
#include "Scenes/Mission/MissionListController.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Zavel::Scenes::Mission {

using Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
using Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView;

void MissionListController::Init(std::vector<MissionItemModel> itemList, ItemGet callbackGet) {
    // Later calls skip this block, so new data for a list already on screen does not turn it
    // transparent again.
    if (!scrollGridViewController) {
        scrollGridViewController = Owner().GetComponent<UICellRecycleScrollView>();
        canvasGroup = Owner().GetComponent<engine::CanvasGroup>();
        if (canvasGroup) {
            canvasGroup->SetAlpha(0);
        }
    }
    allMissions = std::move(itemList);
    callbackItemGet = std::move(callbackGet);
    rebuild();
    if (bound) {
        refresh(true);
        return;
    }
    StartTask(bindWhenReady());
}

engine::Task MissionListController::bindWhenReady() {
    if (!scrollGridViewController) {
        co_return;
    }
    co_await scrollGridViewController->WaitForReady();
    scrollGridViewController->initWith(this);
    // Set only after initWith, so refresh never updates a scroll view that has not been given its
    // delegate.
    bound = true;
}

bool MissionListController::IsReady() const {
    return scrollGridViewController && scrollGridViewController->IsReady();
}

void MissionListController::SetShowable(bool isShow) {
    Owner().SetActive(isShow);
    if (isShow && canvasGroup) {
        canvasGroup->SetAlpha(1);
    }
}

void MissionListController::AddItems(const std::vector<MissionItemModel>& itemList) {
    for (const MissionItemModel& model : itemList) {
        // Inserting one by one at the front reverses the batch: a, b onto x gives b, a, x. The
        // shown order still comes from the sort in rebuild. Ids already present are not looked
        // for.
        allMissions.insert(allMissions.begin(), model);
    }
    rebuild();
    refresh(false);
}

void MissionListController::RemoveItemAll() {
    // The filter stays in force, so missions passed to a later Init are narrowed by it too.
    allMissions.clear();
    rebuild();
    refresh(true);
}

void MissionListController::RemoveItem(std::int64_t missionId) {
    const auto at = std::find_if(
        allMissions.begin(), allMissions.end(),
        [missionId](const MissionItemModel& model) { return model.Data.missionId == missionId; });
    // An unknown id changes nothing and causes no refresh.
    if (at == allMissions.end()) {
        return;
    }
    allMissions.erase(at);
    rebuild();
    refresh(false);
}

void MissionListController::ApplyFilter(std::vector<MissionFilterState> filterData) {
    // allMissions keeps the rows the filter hides, so a wider filter can bring them back.
    filterStateList = std::move(filterData);
    rebuild();
    refresh(true);
}

// Looks at the displayed rows, so completed missions hidden by the filter are left out. The result
// is a copy, which a caller can walk while removing rows.
std::vector<MissionItemModel> MissionListController::GetCompleteMission() const {
    std::vector<MissionItemModel> completed;
    std::copy_if(displayMissions.begin(), displayMissions.end(), std::back_inserter(completed),
                 [](const MissionItemModel& model) { return model.IsCompleted(); });
    return completed;
}

// A missing or empty filter, one without "all", one with "all" chosen and one with nothing chosen
// all count as unfiltered. isFilteredOut dereferences the filter, so it may be called only when
// this returned false.
bool MissionListController::isUnfiltered() const {
    if (!filterStateList || filterStateList->empty()) {
        return true;
    }
    const MissionFilterState* all =
        FindFilterEntry(*filterStateList, MissionDefine::FilterCategoryAll);
    if (!all || all->IsSelected) {
        return true;
    }
    return std::none_of(filterStateList->begin(), filterStateList->end(),
                        [](const MissionFilterState& s) { return s.IsSelected; });
}

bool MissionListController::isFilteredOut(const MissionItemModel& mission) const {
    const std::string& charaId = mission.Data.charaId;
    // A mission without a character is looked up under "all". That entry is unselected whenever
    // this method runs, so such missions are hidden by a character filter.
    const std::string key = charaId.empty() ? MissionDefine::FilterCategoryAll : charaId;
    const MissionFilterState* entry = FindFilterEntry(*filterStateList, key);
    if (!entry) {
        // With A and "etc" as entries, a mission of character C follows the state of "etc".
        entry = FindFilterEntry(*filterStateList, MissionDefine::FilterCategoryEtc);
    }
    return !entry || !entry->IsSelected;
}

void MissionListController::rebuild() {
    displayMissions.clear();
    displayCharaIdList.clear();
    if (allMissions.empty()) {
        return;
    }
    const bool unfiltered = isUnfiltered();
    std::vector<MissionItemModel> completed;
    std::vector<MissionItemModel> open;
    for (const MissionItemModel& mission : allMissions) {
        if (!unfiltered && isFilteredOut(mission)) {
            continue;
        }
        (mission.IsCompleted() ? completed : open).push_back(mission);
        // Collects each character id once, and only under a filter; MissionPopup sends this list
        // with its receive-all request.
        if (!unfiltered && std::find(displayCharaIdList.begin(), displayCharaIdList.end(),
                                     mission.Data.charaId) == displayCharaIdList.end()) {
            displayCharaIdList.push_back(mission.Data.charaId);
        }
    }
    const auto byOrder = [](const MissionItemModel& a, const MissionItemModel& b) {
        return a.CompareOrder(b) < 0;
    };
    // The groups are sorted apart and then joined: completed orders 7, 2 and open orders 5, 1 are
    // shown as 2, 7, 1, 5.
    std::sort(completed.begin(), completed.end(), byOrder);
    std::sort(open.begin(), open.end(), byOrder);
    displayMissions = std::move(completed);
    displayMissions.insert(displayMissions.end(), open.begin(), open.end());
}

void MissionListController::refresh(bool resetScroll) {
    if (bound && scrollGridViewController) {
        scrollGridViewController->UpdateContents(resetScroll);
    }
}

std::int32_t MissionListController::CalcDrawGridCount() {
    return static_cast<std::int32_t>(displayMissions.size());
}

IRecycleCellData* MissionListController::FindCellDataAt(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        return nullptr;
    }
    // Points into displayMissions, so it is valid only until the next rebuild.
    return &displayMissions[static_cast<std::size_t>(index)];
}

void MissionListController::OnGridViewCellSelected(std::int32_t index) {
    if (index < 0 || index >= CalcDrawGridCount()) {
        engine::Log::Error("MissionListController.OnGridViewCellSelected: failed index");
        return;
    }
    if (callbackItemGet) {
        // A copy: the handler may rebuild the rows it was given.
        const MissionItemModel model = displayMissions[static_cast<std::size_t>(index)];
        callbackItemGet(model);
    }
}

}  // namespace Zavel::Scenes::Mission
