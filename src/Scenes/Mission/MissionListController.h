#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Scenes/Mission/MissionDefine.h"
#include "Scenes/Mission/MissionItemModel.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UICellRecycleScrollView;
}
namespace engine {
class CanvasGroup;
}

namespace Zavel::Scenes::Mission {

// One tab's list of missions: the completed ones first, then the rest, each by the server's
// order number, narrowed by the character filter once one is applied.
class MissionListController
    : public engine::Component,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using ItemGet = std::function<void(const MissionItemModel&)>;

    // The first call takes the list's scroll view and keeps the list transparent until shown.
    void Init(std::vector<MissionItemModel> itemList, ItemGet callbackGet);
    bool IsReady() const;
    void SetShowable(bool isShow);
    void AddItems(const std::vector<MissionItemModel>& itemList);
    void RemoveItemAll();
    void RemoveItem(std::int64_t missionId);
    void ApplyFilter(std::vector<MissionFilterState> filterData);
    std::vector<MissionItemModel> GetCompleteMission() const;
    // The character ids of the shown missions while a filter is in force; empty otherwise.
    const std::vector<std::string>& DisplayCharaIdList() const { return displayCharaIdList; }
    const std::vector<MissionItemModel>& DisplayMissions() const { return displayMissions; }

    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

private:
    void rebuild();
    bool isUnfiltered() const;
    bool isFilteredOut(const MissionItemModel& mission) const;
    void refresh(bool resetScroll);
    engine::Task bindWhenReady();

    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        scrollGridViewController;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<MissionItemModel> allMissions;
    std::vector<MissionItemModel> displayMissions;
    std::vector<std::string> displayCharaIdList;
    std::optional<std::vector<MissionFilterState>> filterStateList;
    ItemGet callbackItemGet;
    bool bound = false;
};

}  // namespace Zavel::Scenes::Mission
