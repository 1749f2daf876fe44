#pragma once

#include <cstdint>
#include <list>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "Common/UIComponents/UICellRecycleScrollView/UIRecycleCell.h"
#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rect.h"
#include "engine/core/scene_object.h"
#include "engine/core/task.h"
#include "engine/ui/padding.h"
#include "engine/ui/scroll_rect.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {

// A long vertical list or grid on a fixed set of cells: as many rows as fit the view plus
// two, a row that leaves the visible area moving to the other end bound to the next index.
class UICellRecycleScrollView : public engine::Component {
public:
    // Ends at the first frame the view has measured its template.
    engine::Task WaitForReady();
    bool IsReady() const { return isReady; }

    // (Re)builds the cells; refused for fewer than one column or a row pitch that is not
    // positive.
    void initWith(ICellRecycleScrollViewDelegate* delegate);
    // Needs initWith first.
    void UpdateContents(bool resetScroll);
    // 1 top, 0 bottom; anything outside is ignored.
    void ChangeScrollPosition(float position);
    virtual void OnGridViewSellSelected(std::int32_t /*index*/) {}

    int VisibleRow() const { return visibleRow; }
    const std::list<engine::Ref<UIRecycleCell>>& Cells() const { return cells; }

    // Editor values.
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<engine::SceneObject> cellBase;
    std::int32_t horizontalCellCount = 1;
    float cellMarginHeight = 10;
    float cellMarginWidth = 10;
    engine::Padding padding;
    engine::Padding visibleRectPadding;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    float pitch() const { return cellSize.y + cellMarginHeight; }
    void initCells();
    void makeCell(std::int32_t index, engine::Vec2 top);
    void bind(UIRecycleCell& cell, std::int32_t index);
    void updateContentSize();
    void AdjustVisibleAreaRect();
    void onScroll(engine::Vec2 position);
    void ReuseCells(float scrollDirection);
    // Moves at most one row; returns whether it moved any cell.
    bool ReuseCellsForce(float scrollDirection);
    // Binds the cells in order from the first index of `firstRow` and lays them out there.
    void rebase(int firstRow);
    void setVerticalNormalizedPosition(float position);
    void destroyCells();

    std::list<engine::Ref<UIRecycleCell>> cells;
    engine::Rect visibleAreaRect;
    engine::Vec2 prevScrollPos;
    int visibleRow = 0;
    engine::Ref<engine::RectTransform> viewPortRectTransform;
    engine::Vec2 cellSize;
    bool isCellReusingProcess = false;
    ICellRecycleScrollViewDelegate* delegator = nullptr;
    bool isReady = false;
    int valueChangedListener = 0;
};

}  // namespace Zavel::Common::UIComponents::UICellRecycleScrollView
