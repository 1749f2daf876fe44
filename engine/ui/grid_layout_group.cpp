/*
 * Works out how many columns and rows of equal cells the children need, reports the resulting
 * size, then places each child by its index. The horizontal input pass collects the children that
 * the later passes read, so it must run first. In flexible mode the row count depends on the
 * object's own width, so that width must be settled before the vertical input pass.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {
// Rounds up, so 7 children in lines of 3 give 3 lines. Adding the remainder test, rather than b -
// 1 before dividing, avoids overflow when fitting() returns INT_MAX.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0);
}
}  // namespace

void GridLayoutGroup::SetConstraintCount(int value) {
    // The count is later used as a divisor and as the line length in a modulo, so it must not
    // reach 0.
    TreeRevision::Assign(constraintCount, std::max(1, value));
}

int GridLayoutGroup::fitting(Axis axis) const {
    bool vertical = axis == Axis::Vertical;
    float pitch = vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x;
    // Cells that take no room fit without limit; SetLayoutVertical clamps this result by the child
    // count.
    if (pitch <= 0) {
        return INT_MAX;
    }
    const Padding& p = GetPadding();
    float size = vertical ? Self().Size().y : Self().Size().x;
    // n cells have n - 1 gaps, so one extra gap is added before dividing by the pitch. A width of
    // 320 with no padding, cells of 100 and gaps of 10 gives 330 / 110 = 3 columns.
    float room = size - static_cast<float>(vertical ? p.Vertical() : p.Horizontal()) +
                 (vertical ? spacing.y : spacing.x);
    // The small allowance keeps a row that fits exactly from being lost to rounding.
    return std::max(1, static_cast<int>(std::floor((room + 0.001f) / pitch)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    CollectChildren();
    int count = static_cast<int>(Children().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    } else {
        // Flexible mode prefers a roughly square grid, 4 columns for 10 children, but accepts a
        // single column as its minimum.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float padding = static_cast<float>(GetPadding().Horizontal());
    SetTotals(Axis::Horizontal, padding + (cellSize.x + spacing.x) * minColumns - spacing.x,
              padding + (cellSize.x + spacing.x) * preferredColumns - spacing.x, -1);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(Children().size());
    int rows;
    if (constraint == Constraint::FixedColumnCount) {
        rows = CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
    } else {
        rows = CeilDiv(count, fitting(Axis::Horizontal));
    }
    float size =
        static_cast<float>(GetPadding().Vertical()) + (cellSize.y + spacing.y) * rows - spacing.y;
    SetTotals(Axis::Vertical, size, size, -1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    // Sizes first; positions need both axes and are set in the vertical pass.
    for (RectTransform* child : Children()) {
        // With both anchors on the upper left corner, the size delta is the child's whole size.
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    int count = static_cast<int>(Children().size());
    // The clamps below need an upper bound of at least 1.
    if (count == 0) {
        return;
    }
    int columns, rows;
    if (constraint == Constraint::FixedColumnCount) {
        columns = constraintCount;
        rows = CeilDiv(count, columns);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = fitting(Axis::Horizontal);
        rows = fitting(Axis::Vertical);
    }
    int perLine = startAxis == Axis::Horizontal ? columns : rows;
    int usedColumns, usedRows;
    // Only cells in use count towards alignment: 2 children in a 3-column grid are aligned as a
    // block 2 wide. The line count is limited the same way, so 5 children at 3 per line use at
    // most 2 rows.
    if (startAxis == Axis::Horizontal) {
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    float startX =
        StartOffset(Axis::Horizontal, usedColumns * cellSize.x + (usedColumns - 1) * spacing.x);
    float startY = StartOffset(Axis::Vertical, usedRows * cellSize.y + (usedRows - 1) * spacing.y);
    bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        // The index within a line runs along the start axis and the line number along the other.
        // With 3 per line, child 4 lands at x = 1, y = 1.
        int x = startAxis == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis == Axis::Horizontal ? i / perLine : i % perLine;
        // Starting from the right or bottom mirrors the index inside the used block: with 3 used
        // columns, x = 0 becomes 2.
        if (fromRight) {
            x = usedColumns - 1 - x;
        }
        if (fromBottom) {
            y = usedRows - 1 - y;
        }
        RectTransform& child = *Children()[i];
        PlaceChild(child, Axis::Horizontal, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        PlaceChild(child, Axis::Vertical, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

}  // namespace engine
