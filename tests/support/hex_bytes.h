/*
 * Turns a hex string of either case into bytes, two digits to a byte, and throws on anything else,
 * so that a mistyped vector fails loudly.
 */
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace Zavel::TestSupport {

// Test vectors are written in hex; the engine itself never needs to parse it.
inline engine::Bytes HexBytes(std::string_view hex) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        throw std::invalid_argument("bad hex in a test vector");
    };
    // Checked first, so that hex[i + 1] below stays in range. An empty string passes and gives no
    // bytes.
    if (hex.size() % 2 != 0) {
        throw std::invalid_argument("odd hex length in a test vector");
    }
    engine::Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        // "1f" gives 1 * 16 + 15 = 31.
        bytes.push_back(static_cast<std::uint8_t>(nibble(hex[i]) * 16 + nibble(hex[i + 1])));
    }
    return bytes;
}

}  // namespace Zavel::TestSupport
