#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

// The sizes the layout reads from an object: each the highest-priority opinion of the enabled
// layout inputs on it (0 when none has one). The preferred size is never below the minimum.
float LayoutMinSize(const RectTransform& rect, Axis axis);
float LayoutPreferredSize(const RectTransform& rect, Axis axis);
float LayoutFlexibleSize(const RectTransform& rect, Axis axis);

}  // namespace engine
