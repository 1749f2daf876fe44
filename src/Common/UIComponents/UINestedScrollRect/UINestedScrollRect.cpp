/*
 * Settles at the start of a drag whether this view or the nearest scroll view above it takes the
 * gesture, and keeps to that choice until release. One flag carries the decision: OnBeginDrag sets
 * it, OnDrag routes by it, and OnEndDrag routes by it a last time and clears it.
 */
#include "Common/UIComponents/UINestedScrollRect/UINestedScrollRect.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/ui/pointer_event.h"

namespace Zavel::Common::UIComponents {

void UINestedScrollRect::OnPotentialDrag(engine::PointerEvent& event) {
    // The direction is not known yet, so both views prepare for the drag.
    if (engine::ScrollRect* parent = parentScroll()) {
        parent->OnPotentialDrag(event);
    }
    ::UIScrollRect::OnPotentialDrag(event);
}

void UINestedScrollRect::OnBeginDrag(engine::PointerEvent& event) {
    const engine::Vec2 d = event.delta;
    // Equal movement stays here: only a drag clearly across this view's axis is handed on.
    througtToParent = (!Horizontal() && std::fabs(d.x) > std::fabs(d.y)) ||
                      (!Vertical() && std::fabs(d.x) < std::fabs(d.y));
    if (througtToParent) {
        if (engine::ScrollRect* parent = parentScroll()) {
            parent->OnBeginDrag(event);
        }
        return;
    }
    ::UIScrollRect::OnBeginDrag(event);
}

void UINestedScrollRect::OnDrag(engine::PointerEvent& event) {
    if (!througtToParent) {
        ::UIScrollRect::OnDrag(event);
    } else if (engine::ScrollRect* parent = parentScroll()) {
        parent->OnDrag(event);
    }
}

void UINestedScrollRect::OnEndDrag(engine::PointerEvent& event) {
    if (!througtToParent) {
        ::UIScrollRect::OnEndDrag(event);
    } else if (engine::ScrollRect* parent = parentScroll()) {
        parent->OnEndDrag(event);
    }
    througtToParent = false;
}

engine::ScrollRect* UINestedScrollRect::parentScroll() const {
    // Starting at the parent object keeps this view out of its own search.
    engine::SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

}  // namespace Zavel::Common::UIComponents
