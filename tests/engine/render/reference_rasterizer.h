#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine::testing {

// The rasteriser as it first was: every pixel shaded on its own from its barycentric
// weights. Slow and plain, it is what the fast paths of Rasterize must match to the byte.
void RasterizePerPixel(const DrawList& list, Texture& target);

}  // namespace engine::testing
