#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace engine {

// Bytes from the system's cryptographic generator, for IVs and keys. Safe on
// any thread. Throws CryptoError in the unlikely case the generator fails.
Bytes SecureRandomBytes(std::size_t count);

}  // namespace engine
