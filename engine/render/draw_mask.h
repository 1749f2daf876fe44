#pragma once

#include <vector>

#include "engine/render/texture.h"

namespace engine {

struct Vertex;

// How a renderer meets the sprite masks whose sorting range holds it.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

// One mask's triangles in screen pixels: it covers the pixels where its texture's alpha is
// above the cutoff (all of its triangles without a texture).
struct MaskPart {
    TexturePtr texture;
    std::vector<Vertex> vertices;  // three per triangle
    float alphaCutoff = 0.2f;
};

// What a masked draw command may cover: inside the union of the parts, or outside it.
// Inside an empty mask nothing is drawn; outside it everything is.
struct DrawMask {
    std::vector<MaskPart> parts;
    bool visibleInside = true;
};

}  // namespace engine
