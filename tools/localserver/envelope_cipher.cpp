#include "tools/localserver/envelope_cipher.h"

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/gzip.h"

namespace localserver {

std::string EncipherText(std::string_view plain, std::string_view key) {
    // The fastest compression: answers cross loopback, where a fifth more bytes cost nothing
    // and the default level was most of the server's time on the title's answer.
    return engine::Base64Encode(engine::Aes128CbcEncryptWithFreshIv(
        engine::Gzip(engine::AsBytes(plain), engine::GzipEffort::Fastest), engine::AsBytes(key)));
}

std::string DecipherText(std::string_view enciphered, std::string_view key,
                         std::size_t maxPlainBytes) {
    const engine::Bytes whole = engine::Base64Decode(enciphered);
    if (whole.size() <= engine::kAesBlockSize) {
        throw engine::CryptoError("enciphered text too short");
    }
    return engine::GunzipText(engine::Aes128CbcDecryptAfterIv(whole, engine::AsBytes(key)),
                              maxPlainBytes);
}

}  // namespace localserver
