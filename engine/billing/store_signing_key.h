#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/crypto/bytes.h"

struct evp_pkey_st;

namespace engine {

// The test store's RSA key. Purchase data is signed the way the store signs it, RSA with SHA-1
// and PKCS#1 v1.5 padding, in Base64, so a game server checks test purchases with the same
// code and only the public key. Immutable once made.
class StoreSigningKey {
public:
    // A new 2048-bit key.
    static StoreSigningKey Generate();
    // From the DER form Der() gives; throws CryptoError for anything else.
    static StoreSigningKey FromDer(ByteView der);

    Bytes Der() const;
    // The public key as the store's console shows it: Base64 of its DER SubjectPublicKeyInfo.
    std::string PublicKeyBase64() const;

    std::string Sign(std::string_view data) const;
    bool Verify(std::string_view data, std::string_view signature) const;

private:
    explicit StoreSigningKey(std::shared_ptr<evp_pkey_st> key) : key(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> key;
};

}  // namespace engine
