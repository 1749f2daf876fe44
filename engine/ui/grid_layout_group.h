#pragma once

#include "engine/core/tree_revision.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in equal cells, row by row (or column by column) from a chosen corner. The number
// of columns follows the width unless a column or row count is fixed.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { TreeRevision::Assign(cellSize, value); }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { TreeRevision::Assign(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { TreeRevision::Assign(startCorner, value); }
    // Which way the cells fill first: along a row (horizontal) or down a column.
    Axis StartAxis() const { return startAxis; }
    void SetStartAxis(Axis value) { TreeRevision::Assign(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { TreeRevision::Assign(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    // At least 1.
    void SetConstraintCount(int value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    int fitting(Axis axis) const;

    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace engine
