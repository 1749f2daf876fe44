/*
 * Derives bytes from a password and salt with OpenSSL's PBKDF2, turning away out-of-range
 * arguments before the call.
 */
#include "engine/crypto/pbkdf2.h"

#include <climits>

#include <openssl/evp.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"

namespace engine {

Bytes Pbkdf2HmacSha1(ByteView password, ByteView salt, int iterations, std::size_t length) {
    if (iterations < 1) {
        throw CryptoError("PBKDF2: iterations must be at least 1");
    }
    // OpenSSL takes its lengths as int, so larger values must stop here: the casts below would
    // change them.
    if (length < 1 || length > INT_MAX) {
        throw CryptoError("PBKDF2: output length out of range");
    }
    if (password.size() > INT_MAX || salt.size() > INT_MAX) {
        throw CryptoError("PBKDF2: input too long");
    }
    // OpenSSL treats a null password as empty but wants a real salt pointer.
    static const std::uint8_t kNone = 0;
    // Sized in full beforehand, because the derivation fills exactly length bytes and reports no
    // count.
    Bytes out(length);
    if (PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(password.data()),
                          static_cast<int>(password.size()), salt.empty() ? &kNone : salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha1(),
                          static_cast<int>(length), out.data()) != 1) {
        ThrowOpenSslFailure("PBKDF2 failed");
    }
    return out;
}

}  // namespace engine
