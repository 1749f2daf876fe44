#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderable.h"

namespace engine {

// One object under a screen point, as a raycaster found it.
struct RaycastHit {
    Ref<SceneObject> object;
    // Null for overlay canvases; else the camera whose view was tested.
    Ref<Camera> camera;
    // Where the hit draws: the sort key of its canvas or renderer, the draw position of that
    // canvas or renderer among the registered renderables, and its place within the canvas.
    RenderKey key;
    int drawIndex = -1;
    int depth = 0;
    Vec2 screenPosition;
    Vec3 worldPosition;

    explicit operator bool() const { return object.Get() != nullptr; }
};

// Whether `a` lies above `b` on screen (drawn later), so takes the touch first.
bool HitsAbove(const RaycastHit& a, const RaycastHit& b);

}  // namespace engine
