/*
 * Builds a strip of screen-space triangles from a row of world points, taking each neighbouring
 * pair as its own quad. Fewer than two points add nothing, and vertices are appended, so what the
 * command already holds stays.
 */
#include "engine/effects/ribbon.h"

#include <cmath>

#include "engine/render/camera.h"

namespace engine {

void AppendRibbon(std::span<const RibbonPoint> points, const Camera& camera, Color tint,
                  DrawCommand& out) {
    if (points.size() < 2) {
        return;
    }
    float last = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const RibbonPoint& a = points[i];
        const RibbonPoint& b = points[i + 1];
        Vec3 d = b.position - a.position;
        float length = std::sqrt(d.x * d.x + d.y * d.y);
        // Length is measured in XY only, so a segment running purely along z is skipped too; this
        // also guards the divisions below.
        if (length <= 0) {
            continue;
        }
        // The segment's direction turned a quarter counter-clockwise: d of 3, 4 gives -0.8, 0.6.
        Vec3 across{-d.y / length, d.x / length, 0};
        Vec3 a0 = a.position - across * (a.width * 0.5f),
             a1 = a.position + across * (a.width * 0.5f);
        Vec3 b0 = b.position - across * (b.width * 0.5f),
             b1 = b.position + across * (b.width * 0.5f);
        auto screen = [&](Vec3 p) {
            Vec3 s = camera.WorldToScreenPoint(p);
            return Vec2{s.x, s.y};
        };
        // u goes by point index, not distance: three points get 0, 0.5 and 1 however they are
        // spaced.
        float ua = static_cast<float>(i) / last, ub = static_cast<float>(i + 1) / last;
        Color ca = a.color * tint, cb = b.color * tint;
        Vertex v[4] = {{screen(a0), {ua, 0}, ca},
                       {screen(b0), {ub, 0}, cb},
                       {screen(b1), {ub, 1}, cb},
                       {screen(a1), {ua, 1}, ca}};
        out.vertices.insert(out.vertices.end(), {v[0], v[1], v[2], v[2], v[3], v[0]});
    }
}

}  // namespace engine
