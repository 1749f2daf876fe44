/*
 * Measures and places children along a main axis, where their sizes add up, and across it, where
 * the largest one counts. The calculate methods store the totals of an axis, and placeAlong reads
 * them back to share out the actual size, so measuring has to come before placing. Both steps take
 * a child's sizes from sizesOf, which keeps their view of control and force-expand the same.
 */
#include "engine/ui/box_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"

namespace engine {
namespace {
float On(Vec2 v, Axis axis) {
    return axis == Axis::Horizontal ? v.x : v.y;
}
}  // namespace

BoxLayoutGroup::ChildSizes BoxLayoutGroup::sizesOf(const RectTransform& child, Axis axis) const {
    int i = static_cast<int>(axis);
    ChildSizes s;
    if (controlSize[i]) {
        s = {LayoutMinSize(child, axis), LayoutPreferredSize(child, axis),
             LayoutFlexibleSize(child, axis)};
    } else {
        // A child whose size is not controlled is rigid: its current size serves as both minimum
        // and preferred.
        float size = On(child.Size(), axis);
        s = {size, size, 0};
    }
    if (forceExpand[i]) {
        // Raises the share to at least 1 and leaves a larger one alone.
        s.flexible = std::max(s.flexible, 1.0f);
    }
    return s;
}

void BoxLayoutGroup::CalculateLayoutInputHorizontal() {
    // The vertical pass does not collect the children itself, so this one has to run first.
    CollectChildren();
    calculateAlong(Axis::Horizontal);
}

void BoxLayoutGroup::CalculateLayoutInputVertical() {
    calculateAlong(Axis::Vertical);
}

void BoxLayoutGroup::calculateAlong(Axis axis) {
    const Padding& p = GetPadding();
    float padding = static_cast<float>(axis == Axis::Horizontal ? p.Horizontal() : p.Vertical());
    float min = padding, preferred = padding, flexible = 0;
    bool across = axis != mainAxis;
    for (RectTransform* child : Children()) {
        ChildSizes s = sizesOf(*child, axis);
        if (across) {
            min = std::max(min, s.min + padding);
            preferred = std::max(preferred, s.preferred + padding);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min + spacing;
            preferred += s.preferred + spacing;
            flexible += s.flexible;
        }
    }
    // The loop added a spacing after the last child too. Three children of 50 with spacing 10 and
    // padding 20 come to 200, less 10 is 190.
    if (!across && !Children().empty()) {
        min -= spacing;
        preferred -= spacing;
    }
    SetTotals(axis, min, std::max(min, preferred), flexible);
}

void BoxLayoutGroup::placeAlong(Axis axis) {
    const Padding& p = GetPadding();
    int i = static_cast<int>(axis);
    bool vertical = axis == Axis::Vertical;
    float size = On(Self().Size(), axis);
    float padding = static_cast<float>(vertical ? p.Vertical() : p.Horizontal());
    float alignment = AlignmentFraction(ChildAlignment(), vertical);
    if (axis != mainAxis) {
        float inner = size - padding;
        for (RectTransform* child : Children()) {
            ChildSizes s = sizesOf(*child, axis);
            // A child with a flexible share takes the inner room; one without stops at its
            // preferred size. With 180 inside, a minimum of 50 and a preferred size of 100, the
            // rigid child gets 100.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required);
            if (controlSize[i]) {
                PlaceChild(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned within its slot: 60 in a slot of 100,
                // centred, moves by 20.
                PlaceChild(*child, axis, start + (required - On(child->Size(), axis)) * alignment);
            }
        }
        return;
    }
    float position = static_cast<float>(vertical ? p.top : p.left);
    float surplus = size - TotalPreferred(axis);
    float perFlexible = 0;
    if (surplus > 0) {
        // Nobody takes the surplus, so the row moves as a block according to the alignment.
        // StartOffset is given the content size without padding, as in the branch above.
        if (TotalFlexible(axis) == 0) {
            position = StartOffset(axis, TotalPreferred(axis) - padding);
        } else {
            // With a size of 400, a preferred total of 190 and three shares, each share is worth
            // 70.
            perFlexible = surplus / TotalFlexible(axis);
        }
    }
    // Between the minimum and the preferred total, every child shrinks in proportion.
    float towardsPreferred = 0;
    // Equal totals would divide by zero. A size halfway between the two totals gives 0.5, and one
    // past the preferred total is held at 1.
    if (TotalMin(axis) != TotalPreferred(axis)) {
        towardsPreferred = std::clamp(
            (size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    }
    for (RectTransform* child : Children()) {
        ChildSizes s = sizesOf(*child, axis);
        float childSize =
            s.min + (s.preferred - s.min) * towardsPreferred + s.flexible * perFlexible;
        if (controlSize[i]) {
            PlaceChild(*child, axis, position, childSize);
        } else {
            PlaceChild(*child, axis, position + (childSize - On(child->Size(), axis)) * alignment);
        }
        // Advances by the slot, even where the child inside it has another size.
        position += childSize + spacing;
    }
}

}  // namespace engine
