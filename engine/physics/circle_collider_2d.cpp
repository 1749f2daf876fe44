/*
 * Supplies a circle collider's single piece and rebuilds it when the radius changes.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    Rebuild();
}

void CircleCollider2D::BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) {
    // Radius 0.5 at scale (-3, 1) gives 1.5.
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.resize(r > 0 ? 1 : 0);
    if (r > 0) {
        out[0].points.clear();
        out[0].center = {};
        out[0].radius = r;
    }
}

}  // namespace engine
