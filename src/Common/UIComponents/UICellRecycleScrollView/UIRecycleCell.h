#pragma once

#include <cstdint>

#include "Common/UIComponents/UICellRecycleScrollView/ICellRecycleScrollViewDelegate.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {

// One reusable cell of a recycling list. Cells are anchored at the content's top, so y is 0
// there and negative below.
class UIRecycleCell : public engine::Component {
public:
    std::int32_t DataIndex = 0;
    // Editor values: the cell's size for layout.
    float cellWidth = 0;
    float cellHeight = 0;

    engine::Vec2 Top() const { return edge(rect().GetRect().YMax()); }
    engine::Vec2 Bottom() const { return edge(rect().GetRect().y); }
    void SetTop(engine::Vec2 top) { setEdge(top, rect().GetRect().YMax()); }
    void SetBottom(engine::Vec2 bottom) { setEdge(bottom, rect().GetRect().y); }
    float Height() const { return rect().SizeDelta().y; }
    void SetHeight(float height) { rect().SetSizeDelta({rect().SizeDelta().x, height}); }

    engine::Vec2 calcBaseCellSize() const { return {cellWidth, cellHeight}; }
    void initCellWith(ICellRecycleScrollViewDelegate* delegate) {
        delegator = delegate;
        initCell();
    }

    virtual void UpdateContent(IRecycleCellData* data) = 0;
    // The index has no record: the cell hides or blanks itself.
    virtual void UpdateContentOnEmpty() = 0;

protected:
    virtual void initCell() = 0;

    ICellRecycleScrollViewDelegate* delegator = nullptr;

private:
    engine::RectTransform& rect() const { return engine::RectTransform::Of(Owner()); }
    engine::Vec2 edge(float localY) const {
        const engine::Vec2 a = rect().AnchoredPosition();
        return {a.x, a.y + localY};
    }
    void setEdge(engine::Vec2 at, float localY) {
        rect().SetAnchoredPosition({at.x, at.y - localY});
    }
};

}  // namespace Zavel::Common::UIComponents::UICellRecycleScrollView
