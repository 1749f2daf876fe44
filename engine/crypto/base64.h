#pragma once

#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace engine {

// Standard alphabet ('+', '/') with '=' padding.
std::string Base64Encode(ByteView bytes);

// Skips ASCII whitespace, as the encoders on the other side may wrap lines.
// Throws CryptoError on any other character outside the alphabet, on a length
// that is not a multiple of four, or on padding that is not at the very end.
Bytes Base64Decode(std::string_view text);

}  // namespace engine
