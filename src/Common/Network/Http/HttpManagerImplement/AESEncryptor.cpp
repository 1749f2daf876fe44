#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"

#include <cstddef>

#include "Common/Utility/CompressUtility.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/secure_random.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

// Answers carry whole masters, but nothing near this; a small hostile body
// must not inflate past it.
constexpr std::size_t maxPlainBytes = std::size_t{64} << 20;

}  // namespace

std::string AESEncryptor::Encrypt(std::string_view plainText, std::string_view key) {
    const engine::Bytes keyBytes = engine::BytesFromString(key);
    const engine::Bytes iv = engine::SecureRandomBytes(engine::kAesBlockSize);
    const engine::Bytes packed =
        Utility::CompressUtility::CompressGZip(engine::BytesFromString(plainText));
    engine::Bytes out = iv;
    const engine::Bytes cipher = engine::Aes128CbcEncrypt(packed, keyBytes, iv);
    out.insert(out.end(), cipher.begin(), cipher.end());
    return engine::Base64Encode(out);
}

std::string AESEncryptor::Decrypt(std::string_view enc, std::string_view key) {
    const engine::Bytes data = engine::Base64Decode(enc);
    if (data.size() < engine::kAesBlockSize) {
        throw engine::CryptoError("enciphered text shorter than its IV");
    }
    const engine::ByteView all(data);
    const engine::Bytes packed =
        engine::Aes128CbcDecrypt(all.subspan(engine::kAesBlockSize), engine::BytesFromString(key),
                                 all.first(engine::kAesBlockSize));
    return engine::StringFromBytes(Utility::CompressUtility::DecompressGZip(packed, maxPlainBytes));
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
