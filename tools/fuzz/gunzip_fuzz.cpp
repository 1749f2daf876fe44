// Feeds arbitrary bytes to gunzip under a cap, and checks that whatever gzip writes comes
// back whole. A stream may be refused with CompressionError, never more than the cap given.
#include <cstddef>
#include <cstdint>

#include "engine/crypto/gzip.h"
#include "tools/fuzz/fuzz_quiet.h"

namespace {
constexpr std::size_t kCap = 1 << 20;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::ByteView input(data, size);
    try {
        if (engine::Gunzip(input, kCap).size() > kCap) {
            __builtin_trap();
        }
    } catch (const engine::CompressionError&) {
    }
    if (engine::Gunzip(engine::Gzip(input), size) != engine::Bytes(data, data + size)) {
        __builtin_trap();
    }
    return 0;
}
