#include "engine/assets/bundle_checksum.h"

#include <zlib.h>

#include <algorithm>

namespace engine {

std::uint32_t BundleChecksum(std::span<const std::uint8_t> bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    // zlib takes 32-bit lengths; feed large entries in pieces.
    while (!bytes.empty()) {
        std::size_t piece = std::min<std::size_t>(bytes.size(), std::size_t{1} << 30);
        crc = crc32(crc, bytes.data(), static_cast<uInt>(piece));
        bytes = bytes.subspan(piece);
    }
    return static_cast<std::uint32_t>(crc);
}

}  // namespace engine
