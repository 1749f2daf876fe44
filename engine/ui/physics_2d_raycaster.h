#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/ui/raycaster.h"

namespace engine {

// On a camera's object: lets touches reach scene objects with 2D colliders that the camera
// sees, through the installed collider picker. Hits sort with the canvases by the camera's
// depth and the sorting layer and order of the object's sprite renderer.
class Physics2DRaycaster : public Component, public Raycaster {
public:
    std::uint32_t EventMask() const { return eventMask; }
    void SetEventMask(std::uint32_t mask) { eventMask = mask; }

    void Raycast(Vec2 screenPoint, std::vector<RaycastHit>& out) const override;

protected:
    void OnEnable() override { Register(*this); }
    void OnDisable() override { Unregister(*this); }

private:
    std::uint32_t eventMask = 0xFFFFFFFFu;
};

}  // namespace engine
