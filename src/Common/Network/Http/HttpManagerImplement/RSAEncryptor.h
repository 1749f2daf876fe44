#pragma once

#include <string>
#include <string_view>

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// Wraps each call's key for the server with its RSA public key (PKCS#1 v1.5),
// the key taken from HttpSettings.
class RSAEncryptor {
public:
    // Base64 of the ciphertext: 172 characters for the 1024-bit key. Throws
    // engine::CryptoError when the key is unusable.
    static std::string EncryptRequest(std::string_view data);
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
