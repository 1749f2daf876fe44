/*
 * Registers the effector with the current physics world on enabling and takes it out of that same
 * world on disabling.
 */
#include "engine/physics/point_effector_2d.h"

#include "engine/physics/physics_2d.h"

namespace engine {

void PointEffector2D::OnEnable() {
    if (Physics2D* world = Physics2D::Current()) {
        link.world = world;
        world->add(*this);
    }
}

void PointEffector2D::OnDisable() {
    if (link.world) {
        link.world->remove(*this);
    }
}

}  // namespace engine
