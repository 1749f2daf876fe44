#pragma once

#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Extensions {

inline void SetAnchoredPosition(engine::RectTransform& rect, engine::Vec2 position) {
    rect.SetAnchoredPosition(position);
}
inline void SetSizeDelta(engine::RectTransform& rect, float x, float y) {
    rect.SetSizeDelta({x, y});
}
inline void SetSizeDeltaX(engine::RectTransform& rect, float x) {
    rect.SetSizeDelta({x, rect.SizeDelta().y});
}
// Changes the pivot and moves the rectangle back, so it stays where it is on screen.
inline void SetPivot(engine::RectTransform& rect, engine::Vec2 pivot) {
    rect.SetPivotInPlace(pivot);
}

}  // namespace Zavel::Common::Extensions
