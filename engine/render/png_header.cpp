/*
 * Validates the start of a PNG in steps, signature, header chunk, then size, and throws at the
 * first that fails. Only the leading 24 bytes are read, so a file damaged further on still passes.
 */
#include "engine/render/png_header.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/render/render_error.h"

namespace engine {
namespace {
constexpr std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Signature, then the header chunk's length, type and its first 8 data bytes (the size).
constexpr std::size_t kHeaderBytes = 24;
constexpr std::uint32_t kHeaderDataLength = 13;

// The caller must ensure four bytes from `at` exist; 00 00 01 00 reads as 256.
std::uint32_t BigEndian(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}
}  // namespace

PngSize CheckPngHeader(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kSignature ||
        !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        throw RenderError("not a PNG image");
    }
    // The length test comes first, so the reads after it stay in bounds.
    if (bytes.size() < kHeaderBytes || BigEndian(bytes, 8) != kHeaderDataLength ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        throw RenderError("a PNG image without its header chunk");
    }
    const PngSize size{BigEndian(bytes, 16), BigEndian(bytes, 20)};
    // Both limits apply: 16384x1024 is exactly 4096² pixels and passes, 16384x1025 does not.
    if (size.width == 0 || size.height == 0 || size.width > kMaxTextureSide ||
        size.height > kMaxTextureSide ||
        std::uint64_t{size.width} * size.height > kMaxTexturePixels) {
        throw RenderError("its declared size " + std::to_string(size.width) + "x" +
                          std::to_string(size.height) + " is out of range");
    }
    return size;
}

}  // namespace engine
