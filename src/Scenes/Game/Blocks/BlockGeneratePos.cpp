/*
 * Draws random directions and distances in the board plane. A caller takes a direction from one of
 * the two direction functions and passes it to Position, which scales it.
 */
#include "Scenes/Game/Blocks/BlockGeneratePos.h"

#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Blocks::BlockGeneratePos {

namespace {

float Uniform01() {
    return static_cast<float>(engine::Random::Shared().Value01());
}

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

}  // namespace

engine::Vec2 UpOrDownDirection(float angleDeg) {
    // A fan of 60 degrees gives angles from -30 to 30. Zero points straight up, because x comes
    // from the sine and y from the cosine below.
    float theta = Radians(angleDeg * (Uniform01() - 0.5f));
    if (Uniform01() > 0.5f) {
        // Half a turn mirrors the fan to the lower side.
        theta += std::numbers::pi_v<float>;
    }
    return {std::sin(theta), std::cos(theta)};
}

engine::Vec2 DirectionTowards(engine::Vec3 basePoint, float angleDeg) {
    if (basePoint.x == 0.0f && basePoint.y == 0.0f && basePoint.z == 0.0f) {
        auto& random = engine::Random::Shared();
        const float x = random.Range(-10.0f, 10.0f);
        const float y = random.Range(-10.0f, 10.0f);
        const float length = std::sqrt(x * x + y * y);
        // Two draws of exactly 0 have no direction; the fallback avoids a division by zero.
        return length > 0.0f ? engine::Vec2{x / length, y / length} : engine::Vec2{0.0f, 1.0f};
    }
    const float length = std::sqrt(basePoint.x * basePoint.x + basePoint.y * basePoint.y);
    // A point straight above or below the board (z only) has no direction in the board plane.
    const engine::Vec2 dir = length > 0.0f
                                 ? engine::Vec2{basePoint.x / length, basePoint.y / length}
                                 : engine::Vec2{0.0f, 1.0f};
    const float turn = Radians(angleDeg * (Uniform01() - 0.5f));
    // Plain rotation that keeps the length at 1: (0, 1) turned by 30 degrees becomes about (-0.5,
    // 0.87).
    const float c = std::cos(turn);
    const float s = std::sin(turn);
    return {dir.x * c - dir.y * s, dir.x * s + dir.y * c};
}

engine::Vec2 Position(engine::Vec2 direction, float baseDist, float addDist) {
    const float dist = Uniform01() * addDist + baseDist;
    return {direction.x * dist, direction.y * dist};
}

}  // namespace Zavel::Scenes::Game::Blocks::BlockGeneratePos
