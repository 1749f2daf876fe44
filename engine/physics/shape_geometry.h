#pragma once

#include <memory>

#include <box2d/b2_collision.h>
#include <box2d/b2_shape.h>

#include "engine/physics/physics_driver.h"

namespace engine {

// The library's shape for one of ours (a polygon or a circle), used for contacts and for the
// geometric queries of both drivers.
std::unique_ptr<b2Shape> MakeShape(const ShapeDef& def);

// A box of `size` turned by `angle` radians about `center`, for box overlaps.
b2PolygonShape MakeBox(Vec2 center, Vec2 size, float angle);

}  // namespace engine
