#pragma once

#include <cstdint>
#include <span>

namespace engine {

// Decoders allocate the whole image before reading a row, so the size a header declares is
// bounded first: 4096² pixels is 64 MiB as RGBA, above every image the game ships.
inline constexpr std::uint32_t kMaxTextureSide = 16384;
inline constexpr std::uint64_t kMaxTexturePixels = std::uint64_t{4096} * 4096;

struct PngSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size a PNG declares in its header chunk, checked before anything is decoded. Throws
// RenderError for bytes that do not begin as a PNG does, and for a side of 0, a side past
// kMaxTextureSide or more pixels than kMaxTexturePixels.
PngSize CheckPngHeader(std::span<const std::uint8_t> bytes);

}  // namespace engine
