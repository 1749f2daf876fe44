#pragma once

#include <memory>

#include "engine/physics/physics_driver.h"

namespace engine {

// The simulation on the Box2D library.
std::unique_ptr<PhysicsDriver> MakeBox2DDriver();

}  // namespace engine
