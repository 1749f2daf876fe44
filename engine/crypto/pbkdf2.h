#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace engine {

// PBKDF2 with HMAC-SHA1 (RFC 2898). Throws CryptoError when iterations or
// length is below 1. A longer output extends a shorter one: the first 20 bytes
// of a 32-byte derivation equal a 20-byte derivation.
Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length);

}  // namespace engine
