#pragma once

#include "engine/core/component.h"
#include "engine/ui/raycaster.h"

namespace engine {

// Lets touches reach the graphics of the canvas on its object: every enabled graphic that is
// a raycast target, contains the point and is not clipped away by a mask, unless a canvas
// group above it lets touches through. A canvas without one takes no touches (touch effects
// drawn over everything must not block them). On a nested canvas that draws inside its
// parent it does nothing: the parent's raycaster covers it.
class GraphicRaycaster : public Component, public Raycaster {
public:
    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& out) const override;

protected:
    void OnEnable() override { Register(*this); }
    void OnDisable() override { Unregister(*this); }
};

}  // namespace engine
