/*
 * Records where the owner has been and draws it as a ribbon that changes width and colour with
 * age. The late update ages points, drops expired ones and then may add one; Emit puts the live
 * position in front of them and passes the strip to AppendRibbon.
 */
#include "engine/effects/trail_renderer.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/effects/ribbon.h"
#include "engine/render/camera.h"

namespace engine {

void TrailRenderer::OnEnable() {
    // A trail switched back on starts afresh where its object is, not from where it left.
    points.clear();
    EffectRenderer::OnEnable();
}

void TrailRenderer::OnLateUpdate() {
    float dt = static_cast<float>(engine::Time::DeltaTime());
    for (Point& p : points) {
        p.age += dt;
    }
    // Points are stored oldest first, so the expired ones form the front, and the search can stop
    // at the first that is young enough.
    points.erase(points.begin(), std::find_if(points.begin(), points.end(),
                                              [&](const Point& p) { return p.age <= time; }));
    // Checked after the ageing, so a trail that stops emitting still fades out.
    if (!emitting) {
        return;
    }
    Vec3 at = Owner().GetTransform().Position();
    if (points.empty() || (at - points.back().position).Length() >= minVertexDistance) {
        points.push_back({at, 0});
    }
}

std::vector<Vec3> TrailRenderer::Positions() const {
    std::vector<Vec3> out;
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        out.push_back(it->position);
    }
    return out;
}

void TrailRenderer::Emit(DrawList& out) const {
    Camera* camera = RenderCamera();
    if (!camera || points.empty() || time <= 0) {
        return;
    }
    std::vector<RibbonPoint> ribbon;
    ribbon.reserve(points.size() + 1);
    auto add = [&](Vec3 p, float age) {
        // With time 5, an age of 2 gives t 0.4, so widths from 1 to 0 yield 0.6 there. The early
        // return on time keeps this division valid.
        float t = std::clamp(age / time, 0.0f, 1.0f);
        ribbon.push_back(
            {p, startWidth + (endWidth - startWidth) * t, MixColor(startColor, endColor, t)});
    };
    // The head joins the newest kept point to the object, closing the gap left by the minimum
    // distance.
    add(Owner().GetTransform().Position(), 0);
    for (auto it = points.rbegin(); it != points.rend(); ++it) {
        add(it->position, it->age);
    }
    AppendRibbon(ribbon, *camera, Tint(), BeginCommand(out, *camera));
}

}  // namespace engine
