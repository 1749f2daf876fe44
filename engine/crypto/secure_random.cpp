/*
 * Fills memory from OpenSSL's RAND_bytes; SecureRandomBytes allocates the room and leaves the work
 * to SecureRandomFill.
 */
#include "engine/crypto/secure_random.h"

#include <algorithm>
#include <climits>

#include <openssl/rand.h>

#include "engine/crypto/openssl_failure.h"

namespace engine {

Bytes SecureRandomBytes(std::size_t count) {
    Bytes out(count);
    SecureRandomFill(out);
    return out;
}

void SecureRandomFill(std::span<std::uint8_t> out) {
    // RAND_bytes takes its count as an int, so larger requests go in pieces of at most INT_MAX; an
    // empty span makes no call.
    for (std::size_t offset = 0; offset < out.size(); offset += INT_MAX) {
        const int piece = static_cast<int>(std::min<std::size_t>(INT_MAX, out.size() - offset));
        if (RAND_bytes(out.data() + offset, piece) != 1) {
            ThrowOpenSslFailure("secure random generator failed");
        }
    }
}

}  // namespace engine
