#include "tools/localserver/envelope_cipher.h"

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/bytes.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/gzip.h"
#include "tools/localserver/answer_pieces.h"

namespace localserver {

namespace {

// Below this a piece is stored as it is: compressing a kilobyte cost some 13 µs, against a
// microsecond or two for carrying the bytes it would have saved across loopback.
constexpr std::size_t kCompressedFrom = 4 * 1024;

// The fastest compression: answers cross loopback, where a fifth more bytes cost nothing and
// the default level was most of the server's time on the title's answer.
engine::Bytes GzipForLoopback(std::string_view plain) {
    return engine::Gzip(engine::AsBytes(plain), plain.size() < kCompressedFrom
                                                    ? engine::GzipEffort::Stored
                                                    : engine::GzipEffort::Fastest);
}

std::string Seal(const engine::Bytes& gzipped, std::string_view key) {
    return engine::Base64Encode(engine::Aes128CbcEncryptWithFreshIv(gzipped, engine::AsBytes(key)));
}

}  // namespace

std::string EncipherText(std::string_view plain, std::string_view key) {
    return Seal(GzipForLoopback(plain), key);
}

std::string EncipherAnswer(std::string_view answer, const SharedAnswerPart& part,
                           std::size_t partAt, std::string_view key) {
    // Gzip readers inflate members one after another into one text.
    engine::Bytes gzipped = GzipForLoopback(answer.substr(0, partAt));
    gzipped.insert(gzipped.end(), part.gzipped.begin(), part.gzipped.end());
    const engine::Bytes after = GzipForLoopback(answer.substr(partAt + part.text.size()));
    gzipped.insert(gzipped.end(), after.begin(), after.end());
    return Seal(gzipped, key);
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
