/*
 * Turns the line's positions into ribbon points with blended width and colour, then has
 * AppendRibbon write them into a new draw command for the camera.
 */
#include "engine/effects/line_renderer.h"

#include "engine/core/scene_object.h"
#include "engine/effects/ribbon.h"
#include "engine/render/camera.h"

namespace engine {

void LineRenderer::Emit(DrawList& out) const {
    Camera* camera = RenderCamera();
    // Two points are the least that make a line, and they keep the divisor below at 1 or more.
    if (!camera || positions.size() < 2) {
        return;
    }
    Mat4 toWorld = Owner().GetTransform().LocalToWorld();
    std::vector<RibbonPoint> points;
    points.reserve(positions.size());
    float last = static_cast<float>(positions.size() - 1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        // Runs by index, not by length: three points get 0, 0.5 and 1 however far apart they lie.
        float t = static_cast<float>(i) / last;
        Vec3 p = useWorldSpace ? positions[i] : toWorld.TransformPoint(positions[i]);
        points.push_back(
            {p, startWidth + (endWidth - startWidth) * t, MixColor(startColor, endColor, t)});
    }
    AppendRibbon(points, *camera, Tint(), BeginCommand(out, *camera));
}

}  // namespace engine
