#pragma once

#include <memory>
#include <optional>
#include <string_view>

struct evp_pkey_st;

namespace localserver {

// The store's public key, as its console shows it (Base64 of the DER SubjectPublicKeyInfo):
// what tells the store's signed purchase data from forged. Immutable once made.
class StoreReceiptKey {
public:
    // None for text that is not such a key.
    static std::optional<StoreReceiptKey> FromBase64(std::string_view publicKey);

    // Whether `signature` (Base64) is the store's RSA-SHA1 PKCS#1 v1.5 signature of `data`.
    bool Verify(std::string_view data, std::string_view signature) const;

private:
    explicit StoreReceiptKey(std::shared_ptr<evp_pkey_st> key) : key(std::move(key)) {}

    std::shared_ptr<evp_pkey_st> key;
};

}  // namespace localserver
