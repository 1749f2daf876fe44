#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"

#include <cstddef>

#include "Common/Utility/CompressUtility.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/gzip.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

// Answers carry whole masters, but nothing near this; a small hostile body
// must not inflate past it.
constexpr std::size_t maxPlainBytes = std::size_t{64} << 20;

}  // namespace

std::string AESEncryptor::Encrypt(std::string_view plainText, std::string_view key) {
    return engine::Base64Encode(engine::Aes128CbcEncryptWithFreshIv(
        Utility::CompressUtility::CompressGZip(engine::AsBytes(plainText)), engine::AsBytes(key)));
}

std::string AESEncryptor::Decrypt(std::string_view enc, std::string_view key) {
    const engine::Bytes packed =
        engine::Aes128CbcDecryptAfterIv(engine::Base64Decode(enc), engine::AsBytes(key));
    return engine::GunzipText(packed, maxPlainBytes);
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
