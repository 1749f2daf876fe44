#include "engine/crypto/hmac.h"

#include <climits>

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"

namespace engine {

Bytes HmacSha1(ByteView key, ByteView data) {
    if (key.size() > INT_MAX) {
        throw CryptoError("HMAC key too long");
    }
    Bytes out(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    // An empty key still needs a valid pointer.
    static const std::uint8_t kNone = 0;
    const std::uint8_t* keyData = key.empty() ? &kNone : key.data();
    if (HMAC(EVP_sha1(), keyData, static_cast<int>(key.size()), data.data(), data.size(),
             out.data(), &length) == nullptr) {
        ThrowOpenSslFailure("HMAC-SHA1 failed");
    }
    out.resize(length);
    return out;
}

}  // namespace engine
