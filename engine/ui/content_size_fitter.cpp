/*
 * Sets an object's rectangle, one axis at a time, to the minimum or preferred size the layout
 * functions report for it.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/ui/layout_utility.h"

namespace engine {
namespace {
// Unconstrained returns before touching the rectangle, so that axis keeps its present size.
void FitAxis(RectTransform& rect, Axis axis, ContentSizeFitter::Fit fit) {
    if (fit == ContentSizeFitter::Fit::Unconstrained) {
        return;
    }
    rect.SetSizeWithCurrentAnchors(axis, fit == ContentSizeFitter::Fit::MinSize
                                             ? LayoutMinSize(rect, axis)
                                             : LayoutPreferredSize(rect, axis));
}
}  // namespace

void ContentSizeFitter::SetLayoutHorizontal() {
    FitAxis(RectTransform::Of(Owner()), Axis::Horizontal, horizontal);
}

void ContentSizeFitter::SetLayoutVertical() {
    FitAxis(RectTransform::Of(Owner()), Axis::Vertical, vertical);
}

}  // namespace engine
