#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Decoded pixels: rows from the top, four bytes per pixel in R, G, B, A order.
struct TextureData {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

}  // namespace engine
