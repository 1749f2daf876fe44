/*
 * Scrolls a long list through a fixed set of cells kept in display order, the front cell topmost.
 * OnStart measures the template and hooks the scroll event; initWith then makes the cells and
 * sizes the content. A scroll event updates the visible area, the reuse steps compare it with the
 * cells' edges and move rows between the ends of the list, and bind fills each moved cell for its
 * new index. Rows move whole, so a cell keeps its column and its x.
 */
#include "Common/UIComponents/UICellRecycleScrollView/UICellRecycleScrollView.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::UIComponents::UICellRecycleScrollView {

engine::Task UICellRecycleScrollView::WaitForReady() {
    while (!isReady) {
        co_await engine::NextFrame{};
    }
}

void UICellRecycleScrollView::OnStart() {
    engine::SceneObject* base = cellBase.Get();
    engine::ScrollRect* scroll = scrollView.Get();
    if (!base || !scroll) {
        return;
    }
    base->SetActive(false);
    if (UIRecycleCell* cell = base->GetComponent<UIRecycleCell>()) {
        cellSize = cell->calcBaseCellSize();
    }
    // The listener captures a Ref, not this: a call arriving after the view is gone finds null and
    // does nothing.
    const engine::Ref<UICellRecycleScrollView> self(this);
    valueChangedListener = scroll->OnValueChanged().AddListener([self](engine::Vec2 p) {
        if (UICellRecycleScrollView* view = self.Get()) {
            view->onScroll(p);
        }
    });
    viewPortRectTransform = &engine::RectTransform::Of(scroll->Owner());
    // Set last, once cell size and viewport are known. initWith relies on both: without the
    // viewport, initCells makes no cells.
    isReady = true;
}

void UICellRecycleScrollView::OnDestroy() {
    if (engine::ScrollRect* scroll = scrollView.Get(); scroll && valueChangedListener != 0) {
        scroll->OnValueChanged().RemoveListener(valueChangedListener);
    }
}

void UICellRecycleScrollView::OnCloned(const engine::CloneMap& map) {
    scrollView = map.Remap(scrollView);
    cellBase = map.Remap(cellBase);
    // Cells are made by initWith; a copy builds its own.
    cells.clear();
    isReady = false;
    // Zero means no listener, so OnDestroy will not remove an id taken over from the source.
    valueChangedListener = 0;
}

void UICellRecycleScrollView::initWith(ICellRecycleScrollViewDelegate* delegate) {
    delegator = delegate;
    destroyCells();
    // The old cells are already gone, so a refused call leaves an empty list. The check guards
    // later divisions by pitch and column count, and its negated form also refuses NaN.
    if (horizontalCellCount < 1 || !(pitch() > 0)) {
        engine::Log::Error("recycle view needs at least one column and a positive row pitch, has " +
                           std::to_string(horizontalCellCount) + " columns and pitch " +
                           std::to_string(pitch()));
        return;
    }
    initCells();
    updateContentSize();
}

void UICellRecycleScrollView::initCells() {
    engine::RectTransform* viewport = viewPortRectTransform.Get();
    if (!viewport) {
        return;
    }
    const float h = viewport->SizeDelta().y;
    const float p = pitch();
    // With h = 500 and a pitch of 110 (cell 100, margin 10), 4 rows fit and 60 remains; 60 exceeds
    // the margin, so visibleRow becomes 5 and 7 rows are made.
    visibleRow = static_cast<int>(std::floor(h / p));
    // A partly visible row counts only when more than its margin shows.
    if (cellMarginHeight < std::trunc(std::fmod(h, p))) {
        ++visibleRow;
    }
    const int rows = visibleRow + 2;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < horizontalCellCount; ++j) {
            const float x = static_cast<float>(padding.left) * 1.5f + cellSize.x * 0.5f +
                            static_cast<float>(j) * (cellSize.x + cellMarginWidth);
            const float y = -static_cast<float>(padding.top) - static_cast<float>(i) * p;
            makeCell(i * horizontalCellCount + j, {x, y});
        }
    }
}

void UICellRecycleScrollView::makeCell(std::int32_t index, engine::Vec2 top) {
    engine::ScrollRect* scroll = scrollView.Get();
    engine::SceneObject* base = cellBase.Get();
    if (!scroll || !base || !scroll->Content()) {
        return;
    }
    engine::SceneObject* object =
        engine::SceneObject::Instantiate(*base, &scroll->Content()->Owner());
    object->SetActive(true);
    UIRecycleCell* cell = object->GetComponent<UIRecycleCell>();
    if (!cell) {
        engine::SceneObject::Destroy(object);
        return;
    }
    cell->initCellWith(delegator);
    bind(*cell, index);
    object->GetTransform().SetLocalScale({1, 1, 1});
    // Placed after bind, because bind can change the height and SetTop works from the rect's
    // current top edge.
    cell->SetTop(top);
    cells.push_back(cell);
}

void UICellRecycleScrollView::bind(UIRecycleCell& cell, std::int32_t index) {
    // Stored even when no record exists, since neighbours count on from it when rows move.
    // Negative indices and ones past the end are normal here and give a blank cell.
    cell.DataIndex = index;
    if (!delegator || index < 0 || index > delegator->CalcDrawGridCount() - 1) {
        cell.UpdateContentOnEmpty();
        return;
    }
    cell.Owner().SetActive(true);
    cell.UpdateContent(delegator->FindCellDataAt(index));
    cell.SetHeight(cellSize.y);
}

void UICellRecycleScrollView::updateContentSize() {
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (!content || !delegator || horizontalCellCount < 1) {
        return;
    }
    const std::int32_t count = delegator->CalcDrawGridCount();
    // Rounds up: 10 records in 3 columns give 3 + 1 = 4 rows. With cell height 100, margin 10 and
    // paddings totalling 20, the height is 400 + 30 + 20 = 450.
    const std::int32_t rows =
        count / horizontalCellCount + (count % horizontalCellCount != 0 ? 1 : 0);
    const float height = cellSize.y * static_cast<float>(rows) +
                         cellMarginHeight * static_cast<float>(rows - 1) +
                         static_cast<float>(padding.top + padding.bottom);
    content->SetSizeDelta({content->SizeDelta().x, height});
}

void UICellRecycleScrollView::AdjustVisibleAreaRect() {
    engine::ScrollRect* scroll = scrollView.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    engine::RectTransform* viewport = viewPortRectTransform.Get();
    if (!content || !viewport) {
        return;
    }
    const engine::Vec2 a = content->AnchoredPosition();
    const engine::Vec2 view = viewport->SizeDelta();
    visibleAreaRect.x = a.x + static_cast<float>(visibleRectPadding.left);
    // The content's y grows as the list scrolls down, so the top is its negative: at a.y = 300, a
    // 500 high view without padding covers -300 down to -800.
    visibleAreaRect.y = static_cast<float>(visibleRectPadding.top) - a.y;
    visibleAreaRect.width = view.x + static_cast<float>(visibleRectPadding.Horizontal());
    visibleAreaRect.height = view.y + static_cast<float>(visibleRectPadding.Vertical());
}

void UICellRecycleScrollView::onScroll(engine::Vec2 position) {
    // The area comes first, since the reuse steps read it. The position falls from 1 to 0 on the
    // way down, so a positive difference means down.
    AdjustVisibleAreaRect();
    ReuseCells(prevScrollPos.y - position.y);
    prevScrollPos = position;
}

void UICellRecycleScrollView::ReuseCells(float scrollDirection) {
    // isCellReusingProcess is set while a row moves, so a scroll event raised by a bind ends here
    // instead of reordering the list in mid-step.
    if (cells.empty() || isCellReusingProcess || !delegator) {
        return;
    }
    engine::RectTransform* content = scrollView->Content();
    const float inner = content->SizeDelta().y - static_cast<float>(padding.top + padding.bottom);
    if (visibleAreaRect.height >= inner &&
        delegator->CalcDrawGridCount() == static_cast<std::int32_t>(cells.size())) {
        return;
    }
    // One row per pass would leave blank rows after a fast fling. A block of cells that lies
    // wholly outside the visible area is laid out again at the area's top row; then passes
    // repeat until no cell is left outside, bounded by the cell count.
    const float areaTop = visibleAreaRect.y;
    const float areaBottom = visibleAreaRect.y - visibleAreaRect.height;
    if (cells.back()->Bottom().y > areaTop || cells.front()->Top().y < areaBottom) {
        // Finds the first row whose bottom lies below the area's top. With areaTop = -1000, no
        // padding, cell 100 and pitch 110, 900 / 110 = 8.18 rounds up to 9: row 8 ends at -980,
        // still above the area, and row 9 spans -990 to -1090.
        const float rowsAbove = (-areaTop - static_cast<float>(padding.top) - cellSize.y) / pitch();
        rebase(std::max(static_cast<int>(std::ceil(rowsAbove)), 0));
    }
    for (std::size_t pass = 0; pass < cells.size(); ++pass) {
        if (!ReuseCellsForce(scrollDirection)) {
            break;
        }
    }
}

void UICellRecycleScrollView::rebase(int firstRow) {
    std::int32_t index = firstRow * horizontalCellCount;
    for (const auto& ref : cells) {
        if (UIRecycleCell* cell = ref.Get()) {
            bind(*cell, index);
            cell->SetTop(
                {cell->Top().x, -static_cast<float>(padding.top) -
                                    pitch() * static_cast<float>(index / horizontalCellCount)});
        }
        ++index;
    }
}

bool UICellRecycleScrollView::ReuseCellsForce(float scrollDirection) {
    if (cells.empty() || scrollDirection == 0) {
        return false;
    }
    isCellReusingProcess = true;
    bool moved = false;
    const float areaTop = visibleAreaRect.y;
    const float areaBottom = visibleAreaRect.y - visibleAreaRect.height;
    if (scrollDirection > 0) {
        UIRecycleCell* last = cells.back().Get();
        // Read before any cell moves, because each splice changes which cell is last. With 2
        // columns and last index 13, the top row becomes 14 and 15.
        const std::int32_t next = last->DataIndex + 1;
        const float lastBottom = last->Bottom().y;
        for (std::int32_t k = 0; k < horizontalCellCount; ++k) {
            UIRecycleCell* first = cells.front().Get();
            if (!(first->Bottom().y > areaTop)) {
                break;
            }
            bind(*first, next + k);
            first->SetTop({first->Top().x, lastBottom - cellMarginHeight});
            cells.splice(cells.end(), cells, cells.begin());
            moved = true;
        }
    } else {
        UIRecycleCell* first = cells.front().Get();
        // Filled from right to left: with 2 columns and first index 14, the cells take 13, then
        // 12, and the front reads 12, 13. At the list's start prev turns negative and bind blanks
        // the cell.
        std::int32_t prev = first->DataIndex - 1;
        const float firstTop = first->Top().y;
        for (std::int32_t k = 0; k < horizontalCellCount; ++k) {
            UIRecycleCell* last = cells.back().Get();
            if (!(last->Top().y < areaBottom)) {
                break;
            }
            bind(*last, prev);
            last->SetTop({last->Top().x, firstTop + cellMarginHeight + cellSize.y});
            cells.splice(cells.begin(), cells, std::prev(cells.end()));
            --prev;
            moved = true;
        }
    }
    isCellReusingProcess = false;
    return moved;
}

void UICellRecycleScrollView::setVerticalNormalizedPosition(float position) {
    if (!delegator || horizontalCellCount < 1 || !(pitch() > 0)) {
        return;
    }
    const std::int32_t count = delegator->CalcDrawGridCount();
    const auto ceilDiv = [](float a, float b) { return static_cast<int>(std::ceil(a / b)); };
    const int totalRows =
        ceilDiv(static_cast<float>(count), static_cast<float>(horizontalCellCount));
    const int topRows = ceilDiv(static_cast<float>(padding.top), pitch());
    const int bottomRows = ceilDiv(static_cast<float>(padding.bottom), pitch());
    // Takes the share of the scrollable rows above the view, less the top padding's rows. 100
    // records in 2 columns make 50 rows; with 5 visible, no padding and position 0.5, 22.5 is cut
    // to 22 and the first index is 44.
    const int firstRow =
        static_cast<int>((1 - position) *
                         static_cast<float>(totalRows + topRows + bottomRows - visibleRow)) -
        topRows;
    const std::int32_t firstIndex = firstRow < 0 ? 0 : firstRow * horizontalCellCount;
    std::int32_t index = firstIndex;
    for (const auto& ref : cells) {
        if (UIRecycleCell* cell = ref.Get()) {
            cell->SetTop(
                {cell->Top().x, -static_cast<float>(padding.top) -
                                    pitch() * static_cast<float>(index / horizontalCellCount)});
            // Sets just the index; the old content stays until the loop in UpdateContents binds
            // the cell, which follows in both callers.
            cell->DataIndex = index;
        }
        ++index;
    }
    scrollView->SetVerticalNormalizedPosition(position);
}

void UICellRecycleScrollView::UpdateContents(bool resetScroll) {
    engine::ScrollRect* scroll = scrollView.Get();
    if (!scroll || cells.empty()) {
        return;
    }
    scroll->StopMovement();
    scroll->SetEnabled(false);
    if (resetScroll) {
        setVerticalNormalizedPosition(1);
    }
    updateContentSize();
    std::int32_t index = 0;
    bool firstCell = true;
    for (const auto& ref : cells) {
        UIRecycleCell* cell = ref.Get();
        if (!cell) {
            continue;
        }
        // Counts on from the first live cell's index, so without a reset the list stays where it
        // was scrolled; destroyed cells use up no number.
        index = firstCell ? cell->DataIndex : index + 1;
        firstCell = false;
        bind(*cell, index);
    }
    scroll->SetEnabled(true);
    // Refreshed before the reuse step reads it. The -1 asks for the upward case: a row wholly
    // below the area moves above the first one.
    AdjustVisibleAreaRect();
    ReuseCellsForce(-1);
}

void UICellRecycleScrollView::ChangeScrollPosition(float position) {
    if (position < 0 || position > 1) {
        return;
    }
    setVerticalNormalizedPosition(position);
    // Binds the cells just renumbered; false keeps the new position.
    UpdateContents(false);
}

void UICellRecycleScrollView::destroyCells() {
    for (const auto& ref : cells) {
        if (UIRecycleCell* cell = ref.Get()) {
            // Destroys the cell's whole scene object, not just the component.
            engine::SceneObject::Destroy(&cell->Owner());
        }
    }
    cells.clear();
}

}  // namespace Zavel::Common::UIComponents::UICellRecycleScrollView
