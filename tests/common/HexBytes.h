/*
 * Turns pairs of hex digits, high digit first and in either case, into bytes for tests.
 */
#pragma once

#include <string_view>

#include "engine/crypto/bytes.h"

namespace Zavel::TestSupport {

inline engine::Bytes HexBytes(std::string_view hex) {
    auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    engine::Bytes bytes;
    // An odd last digit is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
    }
    return bytes;
}

}  // namespace Zavel::TestSupport
