/*
 * A rectangle value with hit tests and intersection, worked out from a corner and sizes that are
 * expected not to be negative.
 */
#pragma once

#include <algorithm>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned rectangle; y grows upwards, (x, y) is the lower-left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    // Edges count as inside, whereas Overlaps is strict: rectangles that only touch do not
    // overlap.
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= XMax() && p.y >= y && p.y <= YMax(); }
    bool Overlaps(const Rect& o) const {
        return x < o.XMax() && o.x < XMax() && y < o.YMax() && o.y < YMax();
    }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(XMax(), o.XMax()), y1 = std::min(YMax(), o.YMax());
        // Disjoint inputs give zero size: spans 0 to 10 and 20 to 30 give width 0.
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
