/*
 * Runs the layout as recursive walks over the active tree, two for each axis: one lets inputs
 * measure, the other lets controllers set rectangles. The vertical pair starts only after the
 * horizontal one has finished, because heights may depend on widths just set. An inactive object
 * ends the walk for everything below it, whereas a disabled component is merely passed over.
 */
#include "engine/ui/layout_rebuild.h"

#include "engine/core/scene_object.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/layout_input.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

void CalculateInputs(SceneObject& node, Axis axis) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // Children are measured first, since a group's totals are built from their sizes.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        CalculateInputs(*node.Child(i), axis);
    }
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (auto* input = ComponentAs<LayoutInput>(c); input && c->IsActiveAndEnabled()) {
            if (axis == Axis::Horizontal) {
                input->CalculateLayoutInputHorizontal();
            } else {
                input->CalculateLayoutInputVertical();
            }
        }
    }
}

void SetLayouts(SceneObject& node, Axis axis) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    // Two passes over the components: an object that sizes itself has its new size before a group
    // on it divides that space among the children.
    for (bool selfSizing : {true, false}) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            Component* c = node.ComponentAt(i);
            auto* controller = ComponentAs<LayoutController>(c);
            if (!controller || !c->IsActiveAndEnabled() ||
                controller->SizesItself() != selfSizing) {
                continue;
            }
            if (axis == Axis::Horizontal) {
                controller->SetLayoutHorizontal();
            } else {
                controller->SetLayoutVertical();
            }
        }
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        SetLayouts(*node.Child(i), axis);
    }
}

bool HasController(const SceneObject& node) {
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        Component* c = node.ComponentAt(i);
        if (ComponentAs<LayoutController>(c) && c->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

}  // namespace

void RebuildLayoutNow(RectTransform& rect) {
    SceneObject& root = rect.Owner();
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

void RebuildLayoutsUnder(SceneObject& root) {
    if (!root.ActiveInHierarchy()) {
        return;
    }
    // The rebuild already covers the whole subtree, so going further down would lay out nested
    // groups twice.
    if (HasController(root)) {
        RebuildLayoutNow(RectTransform::Of(root));
        return;
    }
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        RebuildLayoutsUnder(*root.Child(i));
    }
}

}  // namespace engine
