/*
 * Converts shape definitions and boxes into Box2D shapes; a definition without points is a circle.
 */
#include "engine/physics/shape_geometry.h"

namespace engine {

LibraryShape::LibraryShape(const ShapeDef& def) : isCircle(def.points.empty()) {
    if (isCircle) {
        circle.m_p.Set(def.center.x, def.center.y);
        circle.m_radius = def.radius;
        return;
    }
    // Room for b2_maxPolygonVertices corners, so def.points must not hold more.
    b2Vec2 points[b2_maxPolygonVertices];
    int count = 0;
    for (Vec2 p : def.points) {
        points[count++].Set(p.x, p.y);
    }
    polygon.Set(points, count);
}

b2PolygonShape MakeBox(Vec2 center, Vec2 size, float angle) {
    b2PolygonShape box;
    // SetAsBox takes half extents.
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, b2Vec2(center.x, center.y), angle);
    return box;
}

}  // namespace engine
