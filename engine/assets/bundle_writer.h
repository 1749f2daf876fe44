#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset_type.h"

namespace engine {

// One asset as it goes into a bundle: its full name ("Assets/…/Scrollbar.png", case kept),
// its type and its stored bytes.
struct BundleEntry {
    std::string name;
    AssetType type = AssetType::Data;
    std::vector<std::uint8_t> bytes;
};

// The bundle file holding `entries` in their order. Throws AssetError for an empty name, one
// longer than the format allows or holding control characters, and for two entries of one
// type whose names differ only in case.
std::vector<std::uint8_t> WriteBundle(std::span<const BundleEntry> entries);

}  // namespace engine
