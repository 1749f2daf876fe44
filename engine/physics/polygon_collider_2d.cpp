#include "engine/physics/polygon_collider_2d.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/convex_split.h"

namespace engine {

void PolygonCollider2D::SetPoints(std::span<const Vec2> value) {
    points.assign(value.begin(), value.end());
    refusalLogged = false;
    Rebuild();
}

void PolygonCollider2D::BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) {
    std::vector<Vec2> scaled;
    scaled.reserve(points.size());
    for (Vec2 p : points) {
        scaled.push_back({p.x * scale.x, p.y * scale.y});
    }
    auto pieces = SplitConvex(scaled);
    if (!pieces) {
        if (!refusalLogged) {
            refusalLogged = true;
            Log::Warning("PolygonCollider2D on " + Owner().Name() + ": " +
                         std::to_string(points.size()) +
                         " points at this scale make no polygon; the collider has no shape");
        }
        return;
    }
    refusalLogged = false;
    for (auto& piece : *pieces) {
        ShapeDef polygon;
        polygon.points = std::move(piece);
        out.push_back(std::move(polygon));
    }
}

}  // namespace engine
