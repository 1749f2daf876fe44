#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// The extension of bundle files on disk, the in-build bundle's included.
inline constexpr std::string_view kBundleFileExtension = ".bundle";

// Layout of a bundle file (integers little-endian):
//   header  "ZVBUNDLE", u32 format version, u32 entry count, u32 table size, u32 table CRC-32
//   table   per entry: u8 type, u16 name length, name (UTF-8), u64 data offset, u64 data size,
//           u32 data CRC-32
//   data    the entries' bytes; offsets count from the end of the table
// The CRCs let a damaged or cut file be refused when it is opened instead of when an asset
// is first taken out.
namespace bundle_format {

inline constexpr std::string_view kMagic = "ZVBUNDLE";
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::size_t kHeaderSize = 24;
// Type, name length, a name of one byte, offset, size and CRC.
inline constexpr std::size_t kSmallestTableEntry = 1 + 2 + 1 + 8 + 8 + 4;
inline constexpr std::size_t kLongestName = 0xFFFF;

}  // namespace bundle_format
}  // namespace engine
