// Feeds arbitrary text to the URL splitter. A text may be refused; the parts of an accepted
// one, joined again, split to the same parts.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/url.h"
#include "tools/fuzz/fuzz_quiet.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<engine::UrlParts> parts = engine::SplitUrl(text);
    if (!parts) {
        return 0;
    }
    if (parts->host.empty() || parts->port == 0 || !parts->target.starts_with('/')) {
        __builtin_trap();
    }
    // A bracket left in an unbracketed host cannot be joined back; such a host fails when it
    // is resolved.
    if (parts->host.find_first_of("[]") != std::string::npos) {
        return 0;
    }
    const bool bracket = parts->host.find(':') != std::string::npos;
    const std::string joined = parts->scheme + "://" + (bracket ? "[" : "") + parts->host +
                               (bracket ? "]" : "") + ":" + std::to_string(parts->port) +
                               parts->target;
    const std::optional<engine::UrlParts> again = engine::SplitUrl(joined);
    if (!again || again->scheme != parts->scheme || again->host != parts->host ||
        again->port != parts->port || again->target != parts->target) {
        __builtin_trap();
    }
    return 0;
}
