#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "engine/crypto/bytes.h"

struct evp_pkey_st;

namespace engine {

// An RSA public key for encryption with PKCS#1 v1.5 padding. Immutable once
// made, so one key may serve several threads.
class RsaPublicKey {
public:
    // Big-endian unsigned modulus and exponent. Throws CryptoError when either
    // is zero or OpenSSL refuses them.
    RsaPublicKey(ByteView modulus, ByteView exponent);
    // Both in Base64, as the XML key form carries them (exponent "AQAB" is 65537).
    static RsaPublicKey FromBase64(std::string_view modulus, std::string_view exponent);

    // The modulus size; every ciphertext has exactly this many bytes.
    std::size_t SizeBytes() const;

    // Random padding: the same data encrypts differently every time. Throws
    // CryptoError for data longer than SizeBytes() - 11.
    Bytes EncryptPkcs1(ByteView data) const;

private:
    struct KeyFree {
        void operator()(evp_pkey_st* key) const;
    };
    std::unique_ptr<evp_pkey_st, KeyFree> key;
};

}  // namespace engine
