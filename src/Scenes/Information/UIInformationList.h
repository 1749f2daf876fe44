#pragma once

#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Scenes/Information/InformationListItemModel.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UICellRecycleScrollView;
}

namespace Zavel::Scenes::Information {

// The notice list's rows, every notice of the answer in its order, banners included. A row
// opens its notice over the list.
class UIInformationList
    : public engine::Component,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    // Ends once the rows are bound to the scroll view on this object.
    engine::Task Init(
        std::vector<Zavel::Common::Network::Http::Protocol::Data::InformationData> list);
    const std::vector<InformationListItemModel>& Rows() const { return informationItemModelList; }

    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

private:
    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        scrollGridViewController;
    std::vector<InformationListItemModel> informationItemModelList;
};

}  // namespace Zavel::Scenes::Information
