/*
 * Packs entries into one bundle file in two passes. The first checks names and builds the table,
 * giving each entry the sum of the sizes before it as its offset; the second appends the bytes in
 * the same order, which makes those offsets true. The table gets its own buffer because the header
 * in front of it holds its size and checksum.
 */
#include "engine/assets/bundle_writer.h"

#include <set>
#include <utility>

#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_checksum.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/entry_name.h"

namespace engine {
namespace {

// Writes the lowest byte first and drops whatever does not fit in `bytes`, so callers must bound
// the value beforehand.
void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

}  // namespace

std::vector<std::uint8_t> WriteBundle(std::span<const BundleEntry> entries) {
    if (entries.size() > 0xFFFFFFFFu) {
        throw AssetError("a bundle holds at most 4294967295 entries");
    }
    std::set<std::pair<AssetType, std::string>> seen;
    std::vector<std::uint8_t> table;
    std::uint64_t offset = 0;
    for (const BundleEntry& entry : entries) {
        if (std::string problem = EntryNameProblem(entry.name); !problem.empty()) {
            throw AssetError("cannot pack an entry with " + problem);
        }
        if (!seen.emplace(entry.type, LowerEntryName(entry.name)).second) {
            throw AssetError("two " + std::string(AssetTypeName(entry.type)) +
                             " entries are named '" + entry.name + "' (names ignore case)");
        }
        PutLittleEndian(table, static_cast<std::uint8_t>(entry.type), 1);
        // Two bytes are enough, since EntryNameProblem has refused names longer than 0xFFFF.
        PutLittleEndian(table, entry.name.size(), 2);
        table.insert(table.end(), entry.name.begin(), entry.name.end());
        PutLittleEndian(table, offset, 8);
        PutLittleEndian(table, entry.bytes.size(), 8);
        PutLittleEndian(table, BundleChecksum(entry.bytes), 4);
        // Entries of 10, 0 and 5 bytes get the offsets 0, 10 and 10.
        offset += entry.bytes.size();
    }
    // The header stores the table size in four bytes, so a larger one would be cut short.
    if (table.size() > 0xFFFFFFFFu) {
        throw AssetError("the bundle's table of contents exceeds 4 GiB");
    }

    std::vector<std::uint8_t> file(bundle_format::kMagic.begin(), bundle_format::kMagic.end());
    file.reserve(bundle_format::kHeaderSize + table.size() + offset);
    PutLittleEndian(file, bundle_format::kVersion, 4);
    PutLittleEndian(file, entries.size(), 4);
    PutLittleEndian(file, table.size(), 4);
    PutLittleEndian(file, BundleChecksum(table), 4);
    file.insert(file.end(), table.begin(), table.end());
    for (const BundleEntry& entry : entries) {
        file.insert(file.end(), entry.bytes.begin(), entry.bytes.end());
    }
    return file;
}

}  // namespace engine
