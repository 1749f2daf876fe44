#pragma once

#include <span>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera;

struct RibbonPoint {
    Vec3 position;  // world
    float width;    // world units
    Color color;
};

inline Color MixColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// A strip through the points, one quad per segment, as wide as each end's width across the
// segment's direction in the XY plane, its colours times `tint`. The texture runs along the
// strip (u 0 at the first point, 1 at the last). Segments of no length are left out.
void AppendRibbon(std::span<const RibbonPoint> points, const Camera& camera, Color tint,
                  DrawCommand& out);

}  // namespace engine
