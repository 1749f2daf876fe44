#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

struct evp_pkey_st;

namespace localserver {

// The server's half of the X-ENC wrap: an RSA key pair read from PEM, which deciphers
// PKCS#1 v1.5 blocks. Immutable once made; never written anywhere.
class RsaPrivateKey {
public:
    // Throws engine::CryptoError when the text is not an RSA private key.
    static RsaPrivateKey FromPem(std::string_view pem);

    // Throws engine::CryptoError for a block of the wrong size or bad padding.
    engine::Bytes DecryptPkcs1(engine::ByteView block) const;

    std::size_t SizeBytes() const;
    // The public half as the client's settings carry it: Base64 of the big-endian numbers.
    std::string ModulusBase64() const;
    std::string ExponentBase64() const;

private:
    struct KeyFree {
        void operator()(evp_pkey_st* key) const;
    };
    explicit RsaPrivateKey(evp_pkey_st* key) : key(key) {}
    std::string NumberBase64(const char* name) const;

    std::unique_ptr<evp_pkey_st, KeyFree> key;
};

}  // namespace localserver
