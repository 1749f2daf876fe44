/*
 * Declares the component that stands between the history page and the recycling scroll view. The
 * page pushes records in and polls for readiness, while the view can pull the row count and one
 * cell's data at a time through the delegate interface. Both sides work on the same vector of
 * models.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/Network/Http/Protocol/Data/GachaHistoryData.h"
#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"
#include "Common/UIComponents/UIScrollChecker/UIScrollChecker.h"
#include "Scenes/Setting/GachaHistory/GachaHistoryModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Setting::GachaHistory {

// The gacha history's recycling list: its rows in the order received, and a call when a drag
// ends past the bottom.
class GachaHistoryListController
    : public engine::Component,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using Records = std::vector<Zavel::Common::Network::Http::Protocol::Data::GachaHistoryData>;

    // Needs the scroll view component on the same object. Meant for one call per list: a second
    // would append its records to the old ones and start another hook-up task.
    void Init(const Records& records, std::function<void()> callbackEndDrag);
    void AddGachaHistoryList(const Records& records);
    // Does nothing until the view is hooked up.
    void UpdateContents(bool resetScroll);
    bool IsReady() const;

    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    // The interface asks for this method; selecting a row has no effect here.
    void OnGridViewCellSelected(std::int32_t) override {}

    const std::vector<GachaHistoryModel>& Models() const { return gachaHistoryModels; }

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIScrollChecker> scrollChecker;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Task initialize();

    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        scrollGridViewController;
    std::vector<GachaHistoryModel> gachaHistoryModels;
    std::function<void()> callbackEndDrag;
    // Turns true once the view has this object as its delegate, and is not reset afterwards.
    bool delegated = false;
};

}  // namespace Zavel::Scenes::Setting::GachaHistory
