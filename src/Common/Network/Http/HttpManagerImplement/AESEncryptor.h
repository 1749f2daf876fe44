#pragma once

#include <string>
#include <string_view>

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// AES-128-CBC with PKCS#7 over gzip of UTF-8 text, under a 16-character key
// and a fresh random IV; the wire form is Base64 of IV followed by ciphertext.
class AESEncryptor {
public:
    // Throws engine::CryptoError for a key that is not 16 bytes.
    static std::string Encrypt(std::string_view plainText, std::string_view key);
    // Throws (engine::CryptoError, engine::CompressionError) for text that is
    // not Base64, shorter than an IV, badly padded or not gzip.
    static std::string Decrypt(std::string_view enc, std::string_view key);
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
