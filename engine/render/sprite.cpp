/*
 * Builds shared sprites that callers can only read, after checking texture, scale and rectangle.
 * The short overload works out a whole-texture rectangle and hands over to the full one.
 */
#include "engine/render/sprite.h"

#include <cmath>

#include "engine/render/render_error.h"

namespace engine {

SpritePtr CreateSprite(TexturePtr texture, float pixelsPerUnit) {
    if (!texture) {
        throw RenderError("a sprite needs a texture");
    }
    Rect whole{0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
    // Copied before the call below, which moves the texture pointer away.
    std::string name = texture->Name();
    return CreateSprite(std::move(texture), whole, {0.5f, 0.5f}, pixelsPerUnit, std::move(name));
}

SpritePtr CreateSprite(TexturePtr texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                       std::string name) {
    if (!texture) {
        throw RenderError("a sprite needs a texture");
    }
    // Written as a negation so that NaN, for which every comparison is false, is refused too;
    // infinity needs the second test.
    if (!(pixelsPerUnit > 0) || !std::isfinite(pixelsPerUnit)) {
        throw RenderError("a sprite's pixels per unit must be positive");
    }
    // Edges count as inside: on a texture 64 wide, x 32 with width 32 passes. So does an empty
    // rectangle.
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.width >= 0 && rect.height >= 0 &&
                  rect.XMax() <= static_cast<float>(texture->Width()) &&
                  rect.YMax() <= static_cast<float>(texture->Height());
    if (!inside) {
        throw RenderError("the sprite rectangle lies outside the texture '" + texture->Name() +
                          "' (" + std::to_string(texture->Width()) + "x" +
                          std::to_string(texture->Height()) + ")");
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::move(name);
    sprite->texture = std::move(texture);
    sprite->rect = rect;
    sprite->pivot = pivot;
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

}  // namespace engine
