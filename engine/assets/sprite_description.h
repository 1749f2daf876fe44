#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/sprite.h"

namespace engine {

// How a sprite is cut from a texture of its bundle, in the description form:
//   texture <the texture entry's name>
//   rect <x> <y> <width> <height>      texels from the lower-left corner; default the whole
//   pivot <x> <y>                      normalised in the rect; default 0.5 0.5
//   ppu <pixels per unit>              default 100
//   border <left> <bottom> <right> <top>   nine-slice borders in texels; default 0
struct SpriteDescription {
    std::string texture;
    std::optional<Rect> rect;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

// Throws AssetError for an unknown key, a key given twice or a line without its numbers.
SpriteDescription ParseSpriteDescription(std::string_view text);
std::string FormatSpriteDescription(const SpriteDescription& description);

// The sprite `name` over `texture`. Throws AssetError for a rect outside the texture, a
// pixels-per-unit of 0 or less, or borders that are negative or wider than the rect.
SpritePtr MakeSprite(const SpriteDescription& description, TexturePtr texture, std::string name);

}  // namespace engine
