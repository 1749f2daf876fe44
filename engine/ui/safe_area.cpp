/*
 * Anchors a rectangle to the safe area one axis at a time, recomputing the fractions from the
 * screen on each layout call.
 */
#include "engine/ui/safe_area.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// The safe area as fractions of the screen, on one axis.
void Fractions(bool vertical, float& from, float& to) {
    Rect safe = Screen::SafeArea();
    float size = static_cast<float>(vertical ? Screen::Height() : Screen::Width());
    // Without a usable screen size the whole span is taken, which also avoids dividing by zero.
    if (size <= 0) {
        from = 0;
        to = 1;
        return;
    }
    from = std::clamp((vertical ? safe.y : safe.x) / size, 0.0f, 1.0f);
    // The lower limit is `from`, so the anchors cannot cross.
    to = std::clamp((vertical ? safe.YMax() : safe.XMax()) / size, from, 1.0f);
}

void FitAxis(RectTransform& rect, bool vertical) {
    float from, to;
    Fractions(vertical, from, to);
    Vec2 min = rect.AnchorMin(), max = rect.AnchorMax();
    (vertical ? min.y : min.x) = from;
    (vertical ? max.y : max.x) = to;
    rect.SetAnchors(min, max);
    // Zero offsets put the edges exactly on the anchors; the other axis gets its present offsets
    // back and does not move.
    Vec2 offsetMin = rect.OffsetMin(), offsetMax = rect.OffsetMax();
    (vertical ? offsetMin.y : offsetMin.x) = 0;
    (vertical ? offsetMax.y : offsetMax.x) = 0;
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}
}  // namespace

void SafeArea::SetLayoutHorizontal() {
    FitAxis(RectTransform::Of(Owner()), false);
}
void SafeArea::SetLayoutVertical() {
    FitAxis(RectTransform::Of(Owner()), true);
}

}  // namespace engine
