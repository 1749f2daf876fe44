#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine {

class Camera;

// The view ray through a screen point: straight into the screen for overlay canvases (no
// camera, world units are screen pixels), else the camera's ray.
struct ScreenRay {
    ScreenRay(Vec2 screenPoint, const Camera* camera);

    // Where the ray meets the local x-y plane of `planeToWorld`; none when it runs along it.
    std::optional<Vec3> HitPlane(const Mat4& planeToWorld) const;

    Vec3 origin;
    Vec3 direction;
};

}  // namespace engine
