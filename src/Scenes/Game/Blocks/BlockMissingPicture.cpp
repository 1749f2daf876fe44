/*
 * Draws a replacement block picture in memory, pixel by pixel, without reading any file.
 */
#include "Scenes/Game/Blocks/BlockMissingPicture.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace Zavel::Scenes::Game::Blocks {
namespace {

// A block picture's side: one world unit at the sprites' 100 pixels a unit.
constexpr int kSide = 100;

}  // namespace

engine::TexturePtr MakeMissingPicture(const std::string& name) {
    auto texture = std::make_shared<engine::Texture>(kSide, kSide, name);
    auto& pixels = texture->MutablePixels();
    // Pixels run from 0 to 99, so the middle is 49.5, which also serves as the radius.
    constexpr float centre = (kSide - 1) / 2.0f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const bool inside = std::hypot(dx, dy) <= centre;
            // Covers both diagonals: at (20, 23) the offsets 29.5 and 26.5 differ by 3, so the
            // pixel is black.
            const bool cross = std::fabs(std::fabs(dx) - std::fabs(dy)) < 6;
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * kSide + x) * 4)];
            p[0] = inside && !cross ? 255 : 0;
            p[1] = 0;
            p[2] = inside && !cross ? 255 : 0;
            // Opaque in the disc, cross included, and transparent in the corners.
            p[3] = inside ? 255 : 0;
        }
    }
    return texture;
}

}  // namespace Zavel::Scenes::Game::Blocks
