#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

// Text travels through the ciphers as its UTF-8 bytes, unchanged.
inline Bytes BytesFromString(std::string_view text) {
    return Bytes(text.begin(), text.end());
}
inline std::string StringFromBytes(ByteView bytes) {
    return std::string(bytes.begin(), bytes.end());
}
// The same bytes seen in place, for a cipher's input, without a copy.
inline ByteView AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace engine
