/*
 * Builds a ray from a screen point and intersects it with a rectangle's plane, so that one test
 * serves canvases with and without a camera.
 */
#include "engine/ui/screen_ray.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {
float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
}  // namespace

ScreenRay::ScreenRay(Vec2 screenPoint, const Camera* camera) {
    if (!camera) {
        origin = {screenPoint.x, screenPoint.y, 0};
        direction = {0, 0, 1};
        return;
    }
    origin = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    direction = camera->Owner().GetTransform().Rotation().Rotate({0, 0, 1});
}

std::optional<Vec3> ScreenRay::HitPlane(const Mat4& planeToWorld) const {
    Vec3 centre = planeToWorld.TransformPoint({0, 0, 0});
    // The normal is not unit length; that cancels in the division below, though it does scale
    // `along` in the parallel test.
    Vec3 normal = Cross(planeToWorld.TransformPoint({1, 0, 0}) - centre,
                        planeToWorld.TransformPoint({0, 1, 0}) - centre);
    float along = Dot(direction, normal);
    if (std::fabs(along) < 1e-12f) {
        return std::nullopt;
    }
    // A negative `t` is accepted, so a plane behind the origin is hit too.
    float t = Dot(centre - origin, normal) / along;
    return origin + direction * t;
}

}  // namespace engine
