#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace engine {

// Draws a draw list into an RGBA texture of the screen's size (row 0 at the top of the
// screen), on the CPU. Per pixel: the texel (nearest; white without a texture) plus the
// command's add colour, times the vertex colour, toned towards grey by its greyscale, then
// blended over what is there by its alpha. Pixel centres inside a triangle (top-left edges
// included), inside the clip rect and on the drawing side of the command's mask, are drawn.
void Rasterize(const DrawList& list, Texture& target);
// The same, with the room for a mask's pixels kept by a caller that draws frame after frame,
// so that a masked frame allocates nothing.
void Rasterize(const DrawList& list, Texture& target, std::vector<std::uint8_t>& coverage);

}  // namespace engine
