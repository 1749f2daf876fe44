#pragma once

#include "engine/core/tree_revision.h"
#include "engine/ui/layout_group.h"

namespace engine {

// Children in one row (horizontal) or one column (vertical), `spacing` apart. With child
// control the group sets the children's sizes from their minimum, preferred and flexible
// sizes; with force-expand every child also counts as flexible, so spare room is shared.
class BoxLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { TreeRevision::Assign(spacing, value); }
    bool ChildControlWidth() const { return controlSize[0]; }
    bool ChildControlHeight() const { return controlSize[1]; }
    void SetChildControlWidth(bool value) { TreeRevision::Assign(controlSize[0], value); }
    void SetChildControlHeight(bool value) { TreeRevision::Assign(controlSize[1], value); }
    bool ChildForceExpandWidth() const { return forceExpand[0]; }
    bool ChildForceExpandHeight() const { return forceExpand[1]; }
    void SetChildForceExpandWidth(bool value) { TreeRevision::Assign(forceExpand[0], value); }
    void SetChildForceExpandHeight(bool value) { TreeRevision::Assign(forceExpand[1], value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { placeAlong(Axis::Horizontal); }
    void SetLayoutVertical() override { placeAlong(Axis::Vertical); }

protected:
    explicit BoxLayoutGroup(Axis mainAxis) : mainAxis(mainAxis) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes sizesOf(const RectTransform& child, Axis axis) const;
    void calculateAlong(Axis axis);
    void placeAlong(Axis axis);

    Axis mainAxis;
    float spacing = 0;
    bool controlSize[2] = {true, true};
    bool forceExpand[2] = {true, true};
};

}  // namespace engine
