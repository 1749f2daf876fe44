#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include "engine/physics/physics_driver.h"

namespace engine {

// The library's shape for one of ours (a polygon or a circle), used for contacts and for the
// geometric queries of both drivers. Held by value, so that making one allocates nothing.
class LibraryShape {
public:
    explicit LibraryShape(const ShapeDef& def);
    const b2Shape& Get() const { return isCircle ? static_cast<const b2Shape&>(circle) : polygon; }

private:
    b2PolygonShape polygon;
    b2CircleShape circle;
    bool isCircle;
};

// A box of `size` turned by `angle` radians about `center`, for box overlaps.
b2PolygonShape MakeBox(Vec2 center, Vec2 size, float angle);

}  // namespace engine
