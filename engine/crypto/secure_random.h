#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/crypto/bytes.h"

namespace engine {

// Bytes from the system's cryptographic generator, for IVs and keys. Safe on
// any thread. Throws CryptoError in the unlikely case the generator fails.
Bytes SecureRandomBytes(std::size_t count);
// Fills `out` the same way, for room that is already there.
void SecureRandomFill(std::span<std::uint8_t> out);

}  // namespace engine
