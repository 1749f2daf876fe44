#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/rect.h"
#include "engine/render/texture.h"

namespace engine {

struct PackedTextures {
    TexturePtr atlas;
    // One per input texture, in input order: fractions of the atlas (0–1), origin at its
    // lower-left corner like sprite rectangles.
    std::vector<Rect> rects;
};

// Packs textures edge to edge (no gap) into one readable atlas. The atlas starts at
// startSize² and doubles, width first, up to maxSize²; textures that do not fit even then
// are refused with a RenderError rather than shrunk.
PackedTextures PackTextures(std::span<const TexturePtr> textures, int startSize, int maxSize,
                            std::string atlasName = {});

}  // namespace engine
