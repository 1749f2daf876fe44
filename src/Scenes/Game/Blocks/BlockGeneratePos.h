#pragma once

#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks::BlockGeneratePos {

// Directions and places of new blocks, in the board's own space (the board root at the origin).

// Above or below the origin with equal chance, spread over a fan of `angleDeg` degrees.
engine::Vec2 UpOrDownDirection(float angleDeg);
// Towards `basePoint`, turned by up to half the fan either way; the exact origin gives a random
// direction instead, so every block of a batch refill goes its own way.
engine::Vec2 DirectionTowards(engine::Vec3 basePoint, float angleDeg);
// direction * (baseDist + a random extra in [0, addDist)).
engine::Vec2 Position(engine::Vec2 direction, float baseDist, float addDist);

}  // namespace Zavel::Scenes::Game::Blocks::BlockGeneratePos
