#pragma once

#include <cstdint>

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

// Which motions of a body are locked. A body with both positions locked is not pushed.
enum RigidbodyConstraints2D : std::uint8_t {
    FreezeNone = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = FreezePositionX | FreezePositionY,
    FreezeAll = FreezePosition | FreezeRotation,
};

}  // namespace engine
