/*
 * Turns a failed OpenSSL call into a CryptoError with the caller's text.
 */
#include "engine/crypto/openssl_failure.h"

#include <openssl/err.h>

#include "engine/crypto/crypto_error.h"

namespace engine {

void ThrowOpenSslFailure(const char* what) {
    ERR_clear_error();
    throw CryptoError(what);
}

}  // namespace engine
