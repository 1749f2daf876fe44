#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Scenes/PresentBox/PresentItemModel.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::UIComponents {
class UIScrollChecker;
}
namespace Zavel::Common::UIComponents::UICellRecycleScrollView {
class UICellRecycleScrollView;
}
namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::PresentBox {

// One tab's page of the present box: its rows (a header row first whenever there are any), the
// pages loaded so far, and a call when a drag ends past the bottom while more are on the
// server.
class PresentBoxListController
    : public engine::Component,
      public Zavel::Common::UIComponents::UICellRecycleScrollView::ICellRecycleScrollViewDelegate {
public:
    using ItemClick = std::function<void(const PresentItemModel&)>;

    void Init(ListType type, ItemClick callbackItemClick, std::function<void()> callbackEndDrag);
    // Binds the grid to the rows, from the first.
    void InitList();
    void AddListItems(ListType type, const std::vector<PresentItemModel>& items,
                      std::int32_t itemCountAll);
    void RemoveItem(std::int64_t presentId);
    void RemoveItemAll();

    // Rows less the header row.
    std::int32_t PresentItemCount() const;
    Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView*
    GridViewController() const;
    const std::vector<PresentItemModel>& Rows() const { return presentItemList; }

    std::int32_t CalcDrawGridCount() override;
    Zavel::Common::UIComponents::UICellRecycleScrollView::IRecycleCellData* FindCellDataAt(
        std::int32_t index) override;
    void OnGridViewCellSelected(std::int32_t index) override;

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIScrollChecker> scrollChecker;
    engine::Ref<Zavel::Common::UIComponents::UIText::UIText> textAllAcceptanced;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    void redraw(bool resetScroll);
    void onScrollEnd();

    engine::Ref<Zavel::Common::UIComponents::UICellRecycleScrollView::UICellRecycleScrollView>
        scrollGridViewController;
    std::vector<PresentItemModel> presentItemList;
    std::int32_t presentCount = 0;
    ItemClick callbackItemClick;
    std::function<void()> callbackEndDrag;
    ListType listType = ListType::Present;
    bool bound = false;
};

}  // namespace Zavel::Scenes::PresentBox
