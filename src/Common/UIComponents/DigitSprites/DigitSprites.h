#pragma once

#include <array>

#include "engine/render/sprite.h"

namespace Zavel::Common::UIComponents {

// The project's own pictures of the ten digits, the thousands separator and the minus sign,
// for numbers drawn in images (the number texture, the glyph digit displays' numSprite).
struct DigitSprites {
    std::array<engine::SpritePtr, 10> numbers;
    engine::SpritePtr comma;
    engine::SpritePtr minus;

    // Loaded from the in-build bundle on the first call and kept; a picture the bundle lacks
    // stays null, and the loader reports it.
    static const DigitSprites& Standard();
};

}  // namespace Zavel::Common::UIComponents
