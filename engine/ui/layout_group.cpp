/*
 * Gives layout groups their shared steps: choosing the children that take part, storing the totals
 * offered to the parent, finding where content starts and placing a child. StartOffset() reads the
 * group's own size, so that size must be set before children are placed. The child list holds
 * plain pointers from the last collection and doesn't follow later changes.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/scene_object.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout_element.h"

namespace engine {

void LayoutGroup::CollectChildren() {
    children.clear();
    const SceneObject& owner = Owner();
    // Room for every child, so that children shown one after another (a count's digits)
    // need no more.
    children.reserve(owner.ChildCount());
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        SceneObject* child = owner.Child(i);
        if (!child->ActiveInHierarchy()) {
            continue;
        }
        auto* rect = FindComponent<RectTransform>(*child);
        if (!rect) {
            continue;
        }
        bool ignored = false;
        for (std::size_t k = 0; k < child->ComponentCount() && !ignored; ++k) {
            Component* c = child->ComponentAt(k);
            auto* e = ComponentAs<LayoutElement>(c);
            // A disabled element, or one about to be destroyed, no longer keeps the child out; of
            // several, one that ignores is enough.
            ignored = e && !c->IsDestroyRequested() && e->Enabled() && e->IgnoreLayout();
        }
        if (!ignored) {
            children.push_back(rect);
        }
    }
}

void LayoutGroup::SetTotals(Axis axis, float min, float preferred, float flexible) {
    // Widths are read from index 0 and heights from 1, so the Axis values must match.
    int i = static_cast<int>(axis);
    totalMin[i] = min;
    totalPreferred[i] = preferred;
    totalFlexible[i] = flexible;
}

float LayoutGroup::StartOffset(Axis axis, float required) const {
    bool vertical = axis == Axis::Vertical;
    float withPadding = required + (vertical ? padding.Vertical() : padding.Horizontal());
    float available = vertical ? Self().Size().y : Self().Size().x;
    // Width 200, padding 10 on both sides and 100 required leave 80 over; a fraction of 0.5 starts
    // the content at 10 + 40 = 50.
    float surplus = available - withPadding;
    float start = static_cast<float>(vertical ? padding.top : padding.left);
    return start + surplus * AlignmentFraction(childAlignment, vertical);
}

void LayoutGroup::PlaceChild(RectTransform& child, Axis axis, float position, float size) {
    child.SetAnchors({0, 1}, {0, 1});
    Vec2 delta = child.SizeDelta();
    bool vertical = axis == Axis::Vertical;
    if (size >= 0) {
        (vertical ? delta.y : delta.x) = size;
        child.SetSizeDelta(delta);
    } else {
        size = vertical ? delta.y : delta.x;
    }
    Vec2 anchored = child.AnchoredPosition();
    if (vertical) {
        // y grows upward from the top-left anchor, hence the minus: position 10, size 40 and pivot
        // 0.5 give -30.
        anchored.y = -position - size * (1 - child.Pivot().y);
    } else {
        anchored.x = position + size * child.Pivot().x;
    }
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
