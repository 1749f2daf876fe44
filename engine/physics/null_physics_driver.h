#pragma once

#include <memory>

#include "engine/physics/physics_driver.h"

namespace engine {

// No simulation: bodies stay where code puts them, velocities and switches are only stored,
// no contacts happen, and queries are answered from the shapes where they stand.
std::unique_ptr<PhysicsDriver> MakeNullPhysicsDriver();

}  // namespace engine
