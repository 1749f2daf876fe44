// Feeds arbitrary text to the stored-settings reader, once as it comes and once with a
// right checksum line put after it, so that the fuzzer gets past the CRC to the entries.
// A text may be refused with a problem; a store that was read must be written as a text
// that reads back and writes the same again.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/storage/settings_format.h"
#include "tools/fuzz/fuzz_quiet.h"

namespace {

std::string WithChecksum(std::string_view body) {
    char line[32];
    const auto crc = crc32_z(0, reinterpret_cast<const Bytef*>(body.data()), body.size());
    std::snprintf(line, sizeof line, "crc32 %08lx\n", static_cast<unsigned long>(crc));
    return std::string(body) + line;
}

void Check(std::string_view text) {
    const engine::SettingsDecodeResult read = engine::DecodeSettings(text);
    if (read.entries.has_value() == !read.problem.empty()) {
        __builtin_trap();  // exactly one of the two
    }
    if (!read.entries) {
        return;
    }
    const std::string written = engine::EncodeSettings(*read.entries);
    const engine::SettingsDecodeResult again = engine::DecodeSettings(written);
    if (!again.entries || engine::EncodeSettings(*again.entries) != written) {
        __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text);
    Check(WithChecksum(text));
    return 0;
}
