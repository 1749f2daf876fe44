#pragma once

#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace engine {

// A rectangle of a texture with a pivot, drawn at pixelsPerUnit texels per world unit.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;                  // texels, origin at the texture's lower-left corner
    Vec2 pivot{0.5f, 0.5f};     // normalised within rect
    float pixelsPerUnit = 100;
    // Nine-slice borders in texels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
