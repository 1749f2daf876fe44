/*
 * Makes, loads, stores and uses one RSA key through OpenSSL. Generate and FromDer hand the raw key
 * to a shared pointer that frees it, and copies of a StoreSigningKey share it. Sign and Verify
 * each use a digest context of their own, and signatures cross the interface as Base64. Failed
 * OpenSSL calls throw, except in Verify, which answers false.
 */
#include "engine/billing/store_signing_key.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <climits>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"

namespace engine {
namespace {

struct DigestFree {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using Digest = std::unique_ptr<EVP_MD_CTX, DigestFree>;

// The deleter is fixed here, where OpenSSL's headers are known, so the class's header needs just a
// forward declaration.
std::shared_ptr<evp_pkey_st> Own(EVP_PKEY* key) {
    return std::shared_ptr<evp_pkey_st>(key, EVP_PKEY_free);
}

}  // namespace

StoreSigningKey StoreSigningKey::Generate() {
    EVP_PKEY* made = EVP_RSA_gen(2048);
    if (made == nullptr) {
        ThrowOpenSslFailure("test store: cannot make a signing key");
    }
    return StoreSigningKey(Own(made));
}

StoreSigningKey StoreSigningKey::FromDer(ByteView der) {
    // d2i_AutoPrivateKey takes its length as a long, so a larger size must be refused before the
    // cast.
    if (der.size() > LONG_MAX) {
        throw CryptoError("test store: signing key too long");
    }
    const unsigned char* at = der.data();
    EVP_PKEY* read = d2i_AutoPrivateKey(nullptr, &at, static_cast<long>(der.size()));
    if (read == nullptr) {
        ThrowOpenSslFailure("test store: not a signing key");
    }
    // Owned before the next check, so the throw there also frees the key.
    StoreSigningKey key(Own(read));
    // Reading moved the pointer past the key; unless it now stands at the end, extra bytes follow
    // and the input is refused.
    if (EVP_PKEY_get_base_id(read) != EVP_PKEY_RSA || at != der.data() + der.size()) {
        throw CryptoError("test store: not an RSA signing key");
    }
    return key;
}

Bytes StoreSigningKey::Der() const {
    // Starting from null makes OpenSSL allocate the buffer, which this method must then release.
    unsigned char* out = nullptr;
    const int size = i2d_PrivateKey(key.get(), &out);
    if (size <= 0) {
        ThrowOpenSslFailure("test store: cannot write the signing key");
    }
    Bytes der(out, out + size);
    // Wiped as well as freed, since the buffer holds the private key; the public key's buffer
    // needs a plain free.
    OPENSSL_clear_free(out, static_cast<std::size_t>(size));
    return der;
}

std::string StoreSigningKey::PublicKeyBase64() const {
    unsigned char* out = nullptr;
    const int size = i2d_PUBKEY(key.get(), &out);
    if (size <= 0) {
        ThrowOpenSslFailure("test store: cannot write the public key");
    }
    std::string text = Base64Encode(ByteView(out, static_cast<std::size_t>(size)));
    OPENSSL_free(out);
    return text;
}

std::string StoreSigningKey::Sign(std::string_view data) const {
    Digest context(EVP_MD_CTX_new());
    std::size_t size = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
    // The last call passes no buffer and just asks for the largest signature size, 256 bytes for a
    // 2048-bit key. With no padding set, OpenSSL's RSA default, PKCS#1 v1.5, applies.
    if (!context ||
        EVP_DigestSignInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &size, bytes, data.size()) != 1) {
        ThrowOpenSslFailure("test store: cannot sign");
    }
    Bytes signature(size);
    if (EVP_DigestSign(context.get(), signature.data(), &size, bytes, data.size()) != 1) {
        ThrowOpenSslFailure("test store: cannot sign");
    }
    // The second call sets size to the bytes written, which may be fewer than the size first asked
    // for.
    signature.resize(size);
    return Base64Encode(signature);
}

bool StoreSigningKey::Verify(std::string_view data, std::string_view signature) const {
    Bytes raw;
    try {
        raw = Base64Decode(signature);
    } catch (const CryptoError&) {
        // Text that is not Base64 counts as a wrong signature, not as an error.
        return false;
    }
    Digest context(EVP_MD_CTX_new());
    // OpenSSL returns 1 for a match, and 0 or a negative number otherwise. Comparing with 1 keeps
    // a negative error from reading as true.
    const bool valid =
        context &&
        EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha1(), nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), raw.data(), raw.size(),
                         reinterpret_cast<const unsigned char*>(data.data()), data.size()) == 1;
    // A refused signature leaves its reason queued; the next OpenSSL user must not see it.
    ERR_clear_error();
    return valid;
}

}  // namespace engine
