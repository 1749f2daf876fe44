/*
 * Checks a bundle file from front to back and returns its entries with the bytes they index.
 * ReadBundle goes through magic, header, table and entry data in that order, each step relying on
 * sizes the earlier ones have proved, and throws AssetError at the first problem. FieldReader
 * keeps the read position and the bounds check for header and table fields. Each entry's data is
 * checksummed here, so opening a bundle reads through all of it.
 */
#include "engine/assets/bundle_reader.h"

#include <set>
#include <span>
#include <utility>

#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_checksum.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/entry_name.h"

namespace engine {
namespace {

// Reads little-endian fields from a span, refusing to run past its end.
class FieldReader {
public:
    // `what` ends up in the "truncated ..." message. The span is only a view, so the bytes must
    // outlive the reader.
    FieldReader(std::span<const std::uint8_t> bytes, const char* what) : bytes(bytes), what(what) {}

    // Takes sizes up to 8. The lowest byte comes first: 0x2C 0x01 gives 0x2C | 0x01 << 8 = 300.
    // Each byte is widened to 64 bits before the shift, since shifting a plain int by 32 or more
    // is undefined.
    std::uint64_t Number(int size) {
        Need(static_cast<std::size_t>(size));
        std::uint64_t value = 0;
        for (int i = 0; i < size; ++i) {
            value |= std::uint64_t{bytes[position + static_cast<std::size_t>(i)]} << (8 * i);
        }
        position += static_cast<std::size_t>(size);
        return value;
    }
    std::string Text(std::size_t size) {
        Need(size);
        std::string text(reinterpret_cast<const char*>(bytes.data() + position), size);
        position += size;
        return text;
    }
    bool AtEnd() const { return position == bytes.size(); }

private:
    void Need(std::size_t size) const {
        // The position never passes the end, so this subtraction cannot wrap, while position +
        // size could for a huge size.
        if (bytes.size() - position < size) {
            throw AssetError(std::string("truncated ") + what);
        }
    }

    std::span<const std::uint8_t> bytes;
    const char* what;
    std::size_t position = 0;
};

}  // namespace

BundleContents ReadBundle(std::vector<std::uint8_t> file) {
    namespace format = bundle_format;
    // The size test must come first, as std::equal reads as many bytes from the file as the magic
    // has, without a check of its own.
    if (file.size() < format::kMagic.size() ||
        !std::equal(format::kMagic.begin(), format::kMagic.end(), file.begin())) {
        throw AssetError("not an asset bundle");
    }
    FieldReader header(std::span<const std::uint8_t>(file).subspan(format::kMagic.size()),
                       "header");
    auto version = static_cast<std::uint32_t>(header.Number(4));
    if (version != format::kVersion) {
        throw AssetError("bundle format version " + std::to_string(version) +
                         " (this build reads " + std::to_string(format::kVersion) + ")");
    }
    std::uint64_t count = header.Number(4);
    std::uint64_t tableSize = header.Number(4);
    auto tableCrc = static_cast<std::uint32_t>(header.Number(4));

    // The magic and the four header numbers have proved 8 + 16 = 24 bytes present, so this subspan
    // is within the file even when nothing follows the header.
    std::span<const std::uint8_t> rest =
        std::span<const std::uint8_t>(file).subspan(format::kHeaderSize);
    if (rest.size() < tableSize) {
        throw AssetError("truncated table of contents (" + std::to_string(tableSize) +
                         " bytes announced, " + std::to_string(rest.size()) + " present)");
    }
    std::span<const std::uint8_t> table = rest.first(tableSize);
    if (BundleChecksum(table) != tableCrc) {
        throw AssetError("damaged table of contents (checksum mismatch)");
    }
    // A count the table cannot hold would otherwise make us reserve memory for nothing.
    if (count > tableSize / format::kSmallestTableEntry) {
        throw AssetError("the table of contents announces " + std::to_string(count) +
                         " entries but has room for fewer");
    }
    std::span<const std::uint8_t> data = rest.subspan(tableSize);
    const std::size_t dataStart = format::kHeaderSize + tableSize;

    BundleContents contents;
    contents.entries.reserve(count);
    std::set<std::pair<AssetType, std::string>> seen;
    FieldReader fields(table, "table of contents");
    for (std::uint64_t i = 0; i < count; ++i) {
        auto typeValue = static_cast<std::uint8_t>(fields.Number(1));
        // The two-byte length is read, and the position moved past it, before Text takes that many
        // bytes.
        std::string name = fields.Text(fields.Number(2));
        std::uint64_t offset = fields.Number(8);
        std::uint64_t size = fields.Number(8);
        auto crc = static_cast<std::uint32_t>(fields.Number(4));

        if (std::string problem = EntryNameProblem(name); !problem.empty()) {
            throw AssetError("entry " + std::to_string(i) + " has " + problem);
        }
        std::optional<AssetType> type = AssetTypeFromValue(typeValue);
        if (!type) {
            throw AssetError("entry '" + name + "' has the unknown type " +
                             std::to_string(typeValue));
        }
        // The type is part of the key, so a texture and a sprite may share a name. Lower case
        // makes "Icon" and "icon" of one type collide.
        if (!seen.emplace(*type, LowerEntryName(name)).second) {
            throw AssetError("two " + std::string(AssetTypeName(*type)) + " entries are named '" +
                             name + "'");
        }
        // Written without offset + size, which could wrap around for hostile values. With 100 data
        // bytes, offset 90 and size 20, the test is 20 > 10 and the entry is refused.
        if (offset > data.size() || size > data.size() - offset) {
            throw AssetError("truncated data of entry '" + name + "'");
        }
        if (BundleChecksum(data.subspan(offset, size)) != crc) {
            throw AssetError("damaged entry '" + name + "' (checksum mismatch)");
        }
        // Stored offsets count from the end of the table, returned ones from the start of the
        // file: with a 48-byte table, offset 10 becomes 24 + 48 + 10 = 82.
        contents.entries.push_back({*type, std::move(name), dataStart + offset, size});
    }
    if (!fields.AtEnd()) {
        throw AssetError("the table of contents has bytes after its last entry");
    }
    // Moved last, because `table` and `data` are views into `file`. The entries hold offsets
    // rather than pointers, so they stay right after the move.
    contents.bytes = std::move(file);
    return contents;
}

}  // namespace engine
