#include "engine/physics/circle_collider_2d.h"

#include <algorithm>
#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float value) {
    radius = value;
    Rebuild();
}

void CircleCollider2D::BuildPieces(Vec2 scale, std::vector<ShapeDef>& out) {
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    if (r > 0) {
        ShapeDef circle;
        circle.radius = r;
        out.push_back(std::move(circle));
    }
}

}  // namespace engine
