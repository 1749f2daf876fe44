#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_mask.h"

namespace engine {

// Which pixels of a width × height screen (row 0 at the bottom) a mask's parts cover:
// 1 where a pixel centre lies in a part's triangle and the part's texel there passes the
// part's alpha cutoff, else 0.
void MaskCoverage(const DrawMask& mask, int width, int height, std::vector<std::uint8_t>& out);

// Whether two masks cover the same pixels for certain: the same parts, byte for byte.
bool SameCoverage(const DrawMask& a, const DrawMask& b);

}  // namespace engine
