#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/component.h"

namespace engine {

class Physics2D;

// A field force about its object's position: every step, each awake dynamic body on a layer of
// the mask whose centre lies within the radius is pulled towards the position with a force of
// `ForceMagnitude` (a negative magnitude pushes away), and slowed by `Drag` (a force of
// drag × mass × velocity against its motion). Sleeping bodies are not woken. Off while the
// component is disabled.
class PointEffector2D : public Component {
public:
    float ForceMagnitude() const { return forceMagnitude; }
    void SetForceMagnitude(float value) { forceMagnitude = value; }
    float Drag() const { return drag; }
    void SetDrag(float value) { drag = value; }
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }
    std::uint32_t ColliderMask() const { return colliderMask; }
    void SetColliderMask(std::uint32_t mask) { colliderMask = mask; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics2D;
    float forceMagnitude = 0;
    float drag = 0;
    float radius = std::numeric_limits<float>::infinity();
    std::uint32_t colliderMask = 0xFFFFFFFFu;
    struct Link {
        Link() = default;
        Link(const Link&) {}
        Link& operator=(const Link&) = default;
        Physics2D* world = nullptr;
    } link;
};

}  // namespace engine
