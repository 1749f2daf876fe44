#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The id of an animator state or parameter name: the CRC-32 (IEEE 802.3, the zlib one) of its
// UTF-8 bytes, read as a signed 32-bit integer. Content tools compute the same number, so code
// may hash a name once and compare ints every frame.
std::int32_t AnimatorHash(std::string_view name);

}  // namespace engine
