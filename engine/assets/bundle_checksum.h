#pragma once

#include <cstdint>
#include <span>

namespace engine {

// The CRC-32 (as zlib and gzip compute it) that guards a bundle's table and entries.
std::uint32_t BundleChecksum(std::span<const std::uint8_t> bytes);

}  // namespace engine
