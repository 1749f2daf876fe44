#include "engine/physics/shape_geometry.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {

std::unique_ptr<b2Shape> MakeShape(const ShapeDef& def) {
    if (def.points.empty()) {
        auto circle = std::make_unique<b2CircleShape>();
        circle->m_p.Set(def.center.x, def.center.y);
        circle->m_radius = def.radius;
        return circle;
    }
    b2Vec2 points[b2_maxPolygonVertices];
    int count = 0;
    for (Vec2 p : def.points) {
        points[count++].Set(p.x, p.y);
    }
    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(points, count);
    return polygon;
}

b2PolygonShape MakeBox(Vec2 center, Vec2 size, float angle) {
    b2PolygonShape box;
    box.SetAsBox(size.x * 0.5f, size.y * 0.5f, b2Vec2(center.x, center.y), angle);
    return box;
}

}  // namespace engine
