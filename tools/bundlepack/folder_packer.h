#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_type.h"
#include "engine/assets/bundle_writer.h"

namespace bundlepack {

struct PackOptions {
    std::filesystem::path root;
    // Put before every name, so that names are full project paths ("Assets/_Zavel/Resources/").
    std::string prefix;
    // Relative to the root or absolute below it; empty: every file under the root.
    std::vector<std::filesystem::path> files;
};

// The entry type of a file extension (lower case, with its dot), or nothing for an extension
// the packer does not know.
std::optional<engine::AssetType> TypeForExtension(std::string_view extension);

// The entries of a bundle built from files below a folder, in the order of their names. Each
// file becomes an entry of the type its extension gives; a PNG also gives a sprite, cut as its
// ".sprite" sidecar says (the whole image without one). Descriptions (sprites, materials,
// fonts, templates) are checked, and the texture a material names must be packed too. Throws
// engine::AssetError naming the file for anything that cannot be packed.
std::vector<engine::BundleEntry> CollectEntries(const PackOptions& options);

}  // namespace bundlepack
