#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Skill {

// The signed angle in degrees (-180 to 180, counter-clockwise positive) that turns `from` onto
// `to`; exactly opposite vectors give 180, and a zero vector 0.
// Worked in double, so that offsets on a sector boundary fall on the side they are written for.
inline float SignedAngle(engine::Vec2 from, engine::Vec2 to) {
    const double fx = from.x, fy = from.y, tx = to.x, ty = to.y;
    const double denominator = std::sqrt((fx * fx + fy * fy) * (tx * tx + ty * ty));
    if (denominator < 1e-15) {
        return 0.0f;
    }
    const double dot = std::clamp((fx * tx + fy * ty) / denominator, -1.0, 1.0);
    const double angle = std::acos(dot) * 57.29577951308232;
    const double cross = fx * ty - fy * tx;
    return static_cast<float>(cross < 0.0 ? -angle : angle);
}

}  // namespace Zavel::Scenes::Game::Skill
