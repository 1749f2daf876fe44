/*
 * Feeds ciphertext to the decrypting stream in pieces and holds the result against the original
 * message and the whole-buffer functions. Decipher drives one stream through its required order,
 * Update for the pieces and then a single Finish, and records how much plaintext came out before
 * Finish. The tests vary message length and piece size, then damage the input and look for the
 * matching refusal.
 */
#include "engine/crypto/aes_cbc_decrypt_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/crypto_error.h"
#include "tests/support/hex_bytes.h"

namespace engine {
namespace {

using Zavel::TestSupport::HexBytes;

const Bytes kKey = HexBytes("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kIv = HexBytes("000102030405060708090a0b0c0d0e0f");

Bytes Message(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The second term breaks the 256-byte cycle of the first, so long messages don't simply
        // repeat: byte 0 is 0, but byte 256 is 0 + 256 / 251 = 1.
        bytes[i] = static_cast<std::uint8_t>(i * 131 + i / 251);
    }
    return bytes;
}

struct Deciphered {
    Bytes plain;
    std::size_t beforeFinish = 0;
};

// The piece size must not be zero, or the loop would never advance over a non-empty cipher. An
// empty cipher skips Update altogether and goes straight to Finish.
Deciphered Decipher(const Bytes& cipher, std::size_t piece) {
    Aes128CbcDecryptStream stream(kKey, kIv);
    Deciphered out;
    Bytes run;
    for (std::size_t at = 0; at < cipher.size(); at += piece) {
        // The same buffer serves for each call and is appended whole afterwards, so the message
        // comes out right only if a call leaves just its own output there.
        stream.Update(ByteView(cipher).subspan(at, std::min(piece, cipher.size() - at)), run);
        out.plain.insert(out.plain.end(), run.begin(), run.end());
    }
    out.beforeFinish = out.plain.size();
    stream.Finish(run);
    out.plain.insert(out.plain.end(), run.begin(), run.end());
    return out;
}

// Pieces of any size, block-aligned or not, give what the whole-buffer form gives; the last
// block waits for Finish, since only its padding says where the message ends.
TEST(Aes128CbcDecryptStream, AnyPiecesGiveTheWholeMessage) {
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{15}, std::size_t{16}, std::size_t{100000}}) {
        const Bytes plain = Message(size);
        const Bytes cipher = Aes128CbcEncrypt(plain, kKey, kIv);
        for (const std::size_t piece :
             {std::size_t{1}, std::size_t{16}, std::size_t{4099}, cipher.size()}) {
            SCOPED_TRACE(std::to_string(size) + " bytes in pieces of " + std::to_string(piece));
            const Deciphered out = Decipher(cipher, piece);
            EXPECT_EQ(out.plain, plain);
            // A message of 15 bytes is one block, so nothing appears early. One of 16 bytes
            // encrypts to 32, and 16 bytes appear before Finish.
            EXPECT_EQ(out.beforeFinish, cipher.size() - kAesBlockSize);
        }
    }
}

// A damaged last block or a cut final block shows only at the end: the bytes handed out
// before then looked fine.
TEST(Aes128CbcDecryptStream, RefusesAtTheEndWhatTheWholeFormRefuses) {
    // 5000 bytes pad to 5008, so cutting 5 leaves 5003, which is not a multiple of 16.
    const Bytes cipher = Aes128CbcEncrypt(Message(5000), kKey, kIv);
    Bytes lastByte = cipher;
    lastByte.back() ^= 0x5a;
    const struct {
        const char* name;
        Bytes cipher;
        const char* refusal;
    } cases[] = {
        {"nothing", Bytes{}, "multiple of 16"},
        {"a cut final block", Bytes(cipher.begin(), cipher.end() - 5), "multiple of 16"},
        {"a damaged last block", lastByte, "bad padding"},
        {"another key's padding", Aes128CbcEncrypt(Message(5000), Bytes(16, 1), kIv),
         "bad padding"},
    };
    for (const auto& c : cases) {
        for (const std::size_t piece : {std::size_t{7}, std::size_t{4096}}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_THROW(Aes128CbcDecrypt(c.cipher, kKey, kIv), CryptoError);
            try {
                Decipher(c.cipher, piece);
                // Reached only when neither Update nor Finish threw. An exception of another type
                // isn't caught here and fails the test as well.
                ADD_FAILURE() << "accepted";
            } catch (const CryptoError& error) {
                EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos)
                    << error.what();
            }
        }
    }
    // Sizes are checked on construction, before any data arrives; each line pairs one wrong size
    // with a valid partner.
    EXPECT_THROW(Aes128CbcDecryptStream(Bytes(15, 0), kIv), CryptoError);
    EXPECT_THROW(Aes128CbcDecryptStream(kKey, Bytes(17, 0)), CryptoError);
}

}  // namespace
}  // namespace engine
