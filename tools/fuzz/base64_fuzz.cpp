// Feeds arbitrary text to the Base64 decoder, and arbitrary bytes through encode and decode.
// A text may be refused with CryptoError; decoded bytes encode to a text that decodes to them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "tools/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const engine::Bytes decoded = engine::Base64Decode(text);
        if (engine::Base64Decode(engine::Base64Encode(decoded)) != decoded) {
            __builtin_trap();
        }
    } catch (const engine::CryptoError&) {
    }
    const engine::Bytes bytes(data, data + size);
    if (engine::Base64Decode(engine::Base64Encode(bytes)) != bytes) {
        __builtin_trap();
    }
    return 0;
}
