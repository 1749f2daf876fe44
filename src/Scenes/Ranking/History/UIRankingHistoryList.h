#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Scenes::Ranking::History {

// A recycling list of history rows (normal, event or one character group's periods): its
// models are fixed at Init, and a tapped row's index goes to `onSelected` when there is one.
class UIRankingHistoryList
    : public engine::Component,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using IRecycleCellData = Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
    using Models = std::vector<std::shared_ptr<IRecycleCellData>>;

    void Init(Models models, std::function<void(std::int32_t index)> onSelected);
    bool IsReady() const { return isReady; }
    const Models& ItemModels() const { return itemModels; }

    std::int32_t CalcDrawGridCount() override;
    IRecycleCellData* FindCellDataAt(std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

private:
    engine::Task initialize();

    Models itemModels;
    std::function<void(std::int32_t)> onSelected;
    bool isReady = false;
};

}  // namespace Zavel::Scenes::Ranking::History
