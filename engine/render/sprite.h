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
    Rect rect;               // texels, origin at the texture's lower-left corner
    Vec2 pivot{0.5f, 0.5f};  // normalised within rect
    float pixelsPerUnit = 100;
    // Nine-slice borders in texels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

using SpritePtr = std::shared_ptr<const Sprite>;

// A sprite over the whole texture, pivot at its centre, named after the texture.
SpritePtr CreateSprite(TexturePtr texture, float pixelsPerUnit = 100);
// A sprite over `rect` (texels from the lower-left corner), which must lie inside the texture.
// Throws RenderError for a null texture, a rect outside it or a non-positive pixelsPerUnit.
SpritePtr CreateSprite(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit = 100,
                       std::string name = {});

}  // namespace engine
