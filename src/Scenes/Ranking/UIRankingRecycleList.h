#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UIRecycleCell;
}

namespace Zavel::Scenes::Ranking {

// A recycling list of ranking rows (history periods, a ranking's players): its models are fixed
// at Init, it opens at the place asked for (1 the top, 0 the bottom), and a tapped row's index
// goes to `onSelected` when there is one.
class UIRankingRecycleList
    : public engine::Component,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using IRecycleCellData = Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData;
    using UIRecycleCell = Zavel::Common::UIComponents::UICellRecycleScrollView::UIRecycleCell;
    using Models = std::vector<std::shared_ptr<IRecycleCellData>>;

    void Init(Models models, std::function<void(std::int32_t index)> onSelected,
              float scrollPos = 1);
    bool IsReady() const { return isReady; }
    const Models& ItemModels() const { return itemModels; }
    // The cells bound to a model now, in the list's order.
    std::vector<UIRecycleCell*> BoundCells() const;

    std::int32_t CalcDrawGridCount() override;
    IRecycleCellData* FindCellDataAt(std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

private:
    engine::Task initialize(float scrollPos);

    Models itemModels;
    std::function<void(std::int32_t)> onSelected;
    bool isReady = false;
};

}  // namespace Zavel::Scenes::Ranking
