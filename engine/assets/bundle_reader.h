#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/asset_type.h"

namespace engine {

struct BundleTableEntry {
    AssetType type = AssetType::Data;
    std::string name;        // as packed, case kept
    std::size_t offset = 0;  // into BundleContents::bytes
    std::size_t size = 0;
};

// A checked bundle file: its table and the file's bytes, which the table points into.
struct BundleContents {
    std::vector<BundleTableEntry> entries;
    std::vector<std::uint8_t> bytes;
};

// Checks a whole bundle file. Throws AssetError saying what is wrong: not a bundle, another
// format version, a cut header, table or data, a damaged table or entry, an unknown type, a
// bad or repeated name.
BundleContents ReadBundle(std::vector<std::uint8_t> file);

}  // namespace engine
