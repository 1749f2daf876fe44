#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/raycast_hit.h"

namespace engine {

enum class PointerButton { Primary, Secondary, Middle };

// One finger (or mouse) as the event system tracks it from press to release; every
// pointer handler receives it and may read or adjust it.
struct PointerEvent {
    int pointerId = 0;
    // Touches are always primary.
    PointerButton button = PointerButton::Primary;
    Vec2 position;       // screen pixels, origin lower-left
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // scroll events only

    // The topmost object under the pointer now and at the press.
    RaycastHit currentRaycast;
    RaycastHit pressRaycast;
    // The object that entered last and every object the pointer is over (it and its parents).
    Ref<SceneObject> pointerEnter;
    std::vector<Ref<SceneObject>> hovered;
    // The object that took the press (a down or click handler) and the one actually hit.
    Ref<SceneObject> pointerPress;
    Ref<SceneObject> rawPointerPress;
    // The nearest object at or above the press with a drag handler.
    Ref<SceneObject> pointerDrag;

    bool eligibleForClick = false;
    // Set once the pointer has moved past the drag threshold with a drag handler to take it.
    bool dragging = false;
    // A potential-drag handler may clear this to start dragging at the first move.
    bool useDragThreshold = true;

    bool IsMoving() const { return delta.x != 0 || delta.y != 0; }
    // The camera of the press's hit (null for overlay canvases), for screen-to-local points.
    Camera* PressCamera() const { return pressRaycast.camera.Get(); }
    Camera* EnterCamera() const { return currentRaycast.camera.Get(); }
};

}  // namespace engine
