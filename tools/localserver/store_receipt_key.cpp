/*
 * Checks signed purchase data against an RSA public key, using OpenSSL. FromBase64 decodes and
 * parses the key, and Verify then tests signatures with it; malformed Base64 gives nullopt or
 * false, not an exception. Copies of a StoreReceiptKey share one EVP_PKEY, freed with the last.
 */
#include "tools/localserver/store_receipt_key.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <utility>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"

namespace localserver {

std::optional<StoreReceiptKey> StoreReceiptKey::FromBase64(std::string_view publicKey) {
    engine::Bytes der;
    try {
        der = engine::Base64Decode(publicKey);
    } catch (const engine::CryptoError&) {
        return std::nullopt;
    }
    // d2i_PUBKEY advances the pointer it is given, so it gets one of its own.
    const unsigned char* cursor = der.data();
    EVP_PKEY* key = d2i_PUBKEY(nullptr, &cursor, static_cast<long>(der.size()));
    ERR_clear_error();
    if (key == nullptr || EVP_PKEY_base_id(key) != EVP_PKEY_RSA) {
        // Also reached with a null key, which EVP_PKEY_free ignores.
        EVP_PKEY_free(key);
        return std::nullopt;
    }
    return StoreReceiptKey(std::shared_ptr<EVP_PKEY>(key, EVP_PKEY_free));
}

bool StoreReceiptKey::Verify(std::string_view data, std::string_view signature) const {
    engine::Bytes raw;
    try {
        raw = engine::Base64Decode(signature);
    } catch (const engine::CryptoError&) {
        return false;
    }
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // Compared with 1 because OpenSSL can report an error as a negative number, which would
    // otherwise count as true.
    const bool valid =
        context &&
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), raw.data(), raw.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    // A refused signature leaves its reason queued; the next OpenSSL user must not see it.
    ERR_clear_error();
    return valid;
}

}  // namespace localserver
