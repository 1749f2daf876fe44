#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/raycast_hit.h"

namespace engine {

// Finds the objects under a screen point for the event system: the canvases' graphics, or
// the 2D colliders a camera sees. Raycasters register while enabled; the event system merges
// their hits topmost first.
class Raycaster {
public:
    virtual ~Raycaster();
    virtual void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& out) const = 0;

    static const std::vector<Raycaster*>& Enabled();
    static void Register(Raycaster& r);
    static void Unregister(Raycaster& r);
};

}  // namespace engine
