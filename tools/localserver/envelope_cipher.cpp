#include "tools/localserver/envelope_cipher.h"

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/gzip.h"
#include "engine/crypto/secure_random.h"

namespace localserver {

std::string EncipherText(std::string_view plain, std::string_view key) {
    const engine::Bytes iv = engine::SecureRandomBytes(engine::kAesBlockSize);
    engine::Bytes out = iv;
    // The fastest compression: answers cross loopback, where a fifth more bytes cost nothing
    // and the default level was most of the server's time on the title's answer.
    const engine::Bytes cipher = engine::Aes128CbcEncrypt(
        engine::Gzip(engine::BytesFromString(plain), engine::GzipEffort::Fastest),
        engine::BytesFromString(key), iv);
    out.insert(out.end(), cipher.begin(), cipher.end());
    return engine::Base64Encode(out);
}

std::string DecipherText(std::string_view enciphered, std::string_view key,
                         std::size_t maxPlainBytes) {
    const engine::Bytes whole = engine::Base64Decode(enciphered);
    if (whole.size() <= engine::kAesBlockSize) {
        throw engine::CryptoError("enciphered text too short");
    }
    const engine::ByteView all(whole);
    const engine::Bytes zipped =
        engine::Aes128CbcDecrypt(all.subspan(engine::kAesBlockSize), engine::BytesFromString(key),
                                 all.first(engine::kAesBlockSize));
    return engine::StringFromBytes(engine::Gunzip(zipped, maxPlainBytes));
}

}  // namespace localserver
