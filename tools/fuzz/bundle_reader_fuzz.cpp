// Feeds arbitrary bytes to the bundle reader, once as they come and once with every CRC
// mended, so that the fuzzer gets past the checksums to the table and entries behind them.
// A bundle may be refused with AssetError; an accepted one must point only into its bytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/assets/asset_error.h"
#include "engine/assets/bundle_checksum.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/bundle_reader.h"
#include "tools/fuzz/fuzz_quiet.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint64_t Read(const Bytes& b, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = 0; i < size; ++i) {
        value |= std::uint64_t{b[at + static_cast<std::size_t>(i)]} << (8 * i);
    }
    return value;
}

void Write32(Bytes& b, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

// Walks the table as far as it goes and writes the right CRC over each part it finds.
Bytes WithChecksumsMended(Bytes file) {
    namespace format = engine::bundle_format;
    if (file.size() < format::kHeaderSize) {
        return file;
    }
    const std::uint64_t count = Read(file, 12, 4);
    const std::uint64_t tableSize = Read(file, 16, 4);
    if (file.size() - format::kHeaderSize < tableSize) {
        return file;
    }
    const std::size_t tableStart = format::kHeaderSize;
    const std::size_t dataStart = tableStart + tableSize;
    std::size_t at = tableStart;
    for (std::uint64_t i = 0; i < count; ++i) {
        if (dataStart - at < 3) {
            break;
        }
        const std::size_t nameSize = Read(file, at + 1, 2);
        if (dataStart - at < 3 + nameSize + 20) {
            break;
        }
        at += 3 + nameSize;
        const std::uint64_t offset = Read(file, at, 8);
        const std::uint64_t size = Read(file, at + 8, 8);
        const std::size_t dataSize = file.size() - dataStart;
        if (offset <= dataSize && size <= dataSize - offset) {
            const auto entry =
                std::span<const std::uint8_t>(file).subspan(dataStart + offset, size);
            Write32(file, at + 16, engine::BundleChecksum(entry));
        }
        at += 20;
    }
    Write32(
        file, 20,
        engine::BundleChecksum(std::span<const std::uint8_t>(file).subspan(tableStart, tableSize)));
    return file;
}

void Check(Bytes file) {
    engine::BundleContents contents;
    try {
        contents = engine::ReadBundle(std::move(file));
    } catch (const engine::AssetError&) {
        return;
    }
    for (const engine::BundleTableEntry& entry : contents.entries) {
        if (entry.offset > contents.bytes.size() ||
            entry.size > contents.bytes.size() - entry.offset || entry.name.empty()) {
            __builtin_trap();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Bytes file(data, data + size);
    Check(file);
    Check(WithChecksumsMended(file));
    return 0;
}
