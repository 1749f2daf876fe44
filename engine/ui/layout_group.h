#pragma once

#include <vector>
#include "engine/core/tree_revision.h"

#include "engine/core/component.h"
#include "engine/ui/alignment.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/padding.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Places the active children of its object (those not marked to ignore layout) and offers
// their combined size to its own parent's layout. Children are anchored to the top-left
// corner while they are laid out.
class LayoutGroup : public Component, public LayoutInput, public LayoutController {
public:
    const Padding& GetPadding() const { return padding; }
    void SetPadding(Padding value) { TreeRevision::Assign(padding, value); }
    Alignment ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(Alignment value) { TreeRevision::Assign(childAlignment, value); }

    float MinWidth() const override { return totalMin[0]; }
    float PreferredWidth() const override { return totalPreferred[0]; }
    float FlexibleWidth() const override { return totalFlexible[0]; }
    float MinHeight() const override { return totalMin[1]; }
    float PreferredHeight() const override { return totalPreferred[1]; }
    float FlexibleHeight() const override { return totalFlexible[1]; }

protected:
    // The children taking part, refreshed at each horizontal calculation.
    const std::vector<RectTransform*>& Children() const { return children; }
    void CollectChildren();
    RectTransform& Self() const { return RectTransform::Of(Owner()); }
    void SetTotals(Axis axis, float min, float preferred, float flexible);
    float TotalMin(Axis axis) const { return totalMin[static_cast<int>(axis)]; }
    float TotalPreferred(Axis axis) const { return totalPreferred[static_cast<int>(axis)]; }
    float TotalFlexible(Axis axis) const { return totalFlexible[static_cast<int>(axis)]; }
    // Where content `required` long (padding excluded) starts along an axis, by alignment.
    float StartOffset(Axis axis, float required) const;
    // Puts a child `position` from the top-left corner along the axis; a negative `size`
    // keeps the child's current size.
    static void PlaceChild(RectTransform& child, Axis axis, float position, float size = -1);

private:
    Padding padding;
    Alignment childAlignment = Alignment::UpperLeft;
    std::vector<RectTransform*> children;
    float totalMin[2] = {0, 0};
    float totalPreferred[2] = {0, 0};
    float totalFlexible[2] = {0, 0};
};

}  // namespace engine
