#pragma once

#include "engine/render/draw_list.h"

namespace engine::testing {

// A busy play screen of width × height pixels that uses every kind of primitive the
// rasteriser knows: a textured background, rotated and tinted blocks with soft edges, a
// translucent panel, colour gradients with and without a texture, toned and flashed icons, a
// line of text glyphs, clipped badges, masked sprites (inside and outside) and broken
// triangles (clockwise, degenerate, off screen, NaN).
DrawList BusyFrame(int width, int height);

}  // namespace engine::testing
