/*
 * Pins AES-128 in CBC mode to published vectors, then covers padding lengths, refusals and the
 * form that carries its IV in front of the ciphertext. The published ciphertext has no padding
 * block while the functions under test add and expect one, so the tests build that block by
 * encrypting an empty message chained on the last ciphertext block. Keys, IVs and messages are
 * fixed except for the IVs the fresh-IV function makes itself. Refusals are expected as
 * CryptoError.
 */
#include "engine/crypto/aes_cbc.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/crypto/crypto_error.h"
#include "tests/support/hex_bytes.h"

namespace engine {
namespace {

using Zavel::TestSupport::HexBytes;

// NIST SP 800-38A, F.2.1 and F.2.2 (CBC-AES128).
const Bytes kNistKey = HexBytes("2b7e151628aed2a6abf7158809cf4f3c");
const Bytes kNistIv = HexBytes("000102030405060708090a0b0c0d0e0f");
const Bytes kNistPlain = HexBytes(
    "6bc1bee22e409f96e93d7e117393172a"
    "ae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52ef"
    "f69f2445df4f9b17ad2b417be66c3710");
const Bytes kNistCipher = HexBytes(
    "7649abac8119b246cee98e9b12e9197d"
    "5086cb9b507219ee95db113a917678b2"
    "73bed6b8e3c1743b7116e69e22229516"
    "3ff1caa1681fac09120eca307586e1a7");

// Takes the first buffer by value and extends that copy, so the shared constants passed in stay
// unchanged.
Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(Aes128Cbc, EncryptionStartsWithTheNistBlocks) {
    const Bytes cipher = Aes128CbcEncrypt(kNistPlain, kNistKey, kNistIv);
    // Whole blocks still get a full block of padding.
    ASSERT_EQ(cipher.size(), kNistCipher.size() + kAesBlockSize);
    // This form of std::equal doesn't check the length of the second range. The fatal size check
    // above keeps it from reading past the end of a short result.
    EXPECT_TRUE(std::equal(kNistCipher.begin(), kNistCipher.end(), cipher.begin()));
}

TEST(Aes128Cbc, DecryptsTheNistBlocks) {
    // The padding block that follows C4 is the encryption of nothing chained on C4.
    const Bytes lastBlock(kNistCipher.end() - kAesBlockSize, kNistCipher.end());
    // CBC mixes each block with the ciphertext block before it. Using C4 as the IV therefore
    // yields the same padding block that encrypting the whole message would place fifth.
    const Bytes padding = Aes128CbcEncrypt(Bytes{}, kNistKey, lastBlock);
    ASSERT_EQ(padding.size(), kAesBlockSize);
    EXPECT_EQ(Aes128CbcDecrypt(Concat(kNistCipher, padding), kNistKey, kNistIv), kNistPlain);
}

// Padding adds between 1 and 16 bytes: 15 takes one more to fill its block, 16 takes a whole block
// to reach 32, and 1000 takes 8 to reach 1008, which is 63 blocks.
TEST(Aes128Cbc, PadsEveryLengthToTheNextBlock) {
    const struct {
        std::size_t plain;
        std::size_t cipher;
    } kCases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {1000, 1008}};
    for (const auto& c : kCases) {
        Bytes plain(c.plain);
        for (std::size_t i = 0; i < plain.size(); ++i) {
            plain[i] = static_cast<std::uint8_t>(i * 7 + 1);
        }
        const Bytes cipher = Aes128CbcEncrypt(plain, kNistKey, kNistIv);
        EXPECT_EQ(cipher.size(), c.cipher) << c.plain;
        EXPECT_EQ(Aes128CbcDecrypt(cipher, kNistKey, kNistIv), plain) << c.plain;
    }
}

TEST(Aes128Cbc, IvChangesTheCiphertext) {
    const Bytes plain = BytesFromString("same text");
    const Bytes otherIv(16, 0x55);
    EXPECT_NE(Aes128CbcEncrypt(plain, kNistKey, kNistIv),
              Aes128CbcEncrypt(plain, kNistKey, otherIv));
}

// CBC has no integrity check of its own, so a wrong key shows only through padding that makes no
// sense. Garbled bytes can form valid padding by chance, but these inputs are fixed, so the
// outcome is the same on each run.
TEST(Aes128Cbc, WrongKeyFailsThePaddingCheck) {
    const Bytes cipher = Aes128CbcEncrypt(BytesFromString("saved value"), kNistKey, kNistIv);
    const Bytes otherKey = HexBytes("000102030405060708090a0b0c0d0e0f");
    EXPECT_THROW(Aes128CbcDecrypt(cipher, otherKey, kNistIv), CryptoError);
}

TEST(Aes128Cbc, RefusesDamagedPadding) {
    Bytes cipher = Aes128CbcEncrypt(BytesFromString("saved value"), kNistKey, kNistIv);
    // The 11-byte text fills a single block with its padding, and one changed ciphertext bit
    // scrambles that whole block on decryption.
    cipher.back() ^= 0x01;
    EXPECT_THROW(Aes128CbcDecrypt(cipher, kNistKey, kNistIv), CryptoError);
}

TEST(Aes128Cbc, RefusesCiphertextThatIsNotWholeBlocks) {
    // Zero is refused too, because even an empty message encrypts to one full block.
    for (std::size_t length : {0, 1, 15, 17, 31}) {
        EXPECT_THROW(Aes128CbcDecrypt(Bytes(length), kNistKey, kNistIv), CryptoError) << length;
    }
}

TEST(Aes128Cbc, RefusesKeysAndIvsOfOtherSizes) {
    const Bytes plain = BytesFromString("x");
    // AES itself also defines 24 and 32-byte keys, but these functions take 16 bytes only. An IV
    // is one block whatever the key size.
    for (std::size_t size : {0, 15, 17, 24, 32}) {
        EXPECT_THROW(Aes128CbcEncrypt(plain, Bytes(size), kNistIv), CryptoError) << size;
        EXPECT_THROW(Aes128CbcEncrypt(plain, kNistKey, Bytes(size)), CryptoError) << size;
        EXPECT_THROW(Aes128CbcDecrypt(Bytes(16), Bytes(size), kNistIv), CryptoError) << size;
        EXPECT_THROW(Aes128CbcDecrypt(Bytes(16), kNistKey, Bytes(size)), CryptoError) << size;
    }
}

// The NIST ciphertext with its padding block, the encryption of nothing chained on C4.
Bytes NistCipherPadded() {
    const Bytes lastBlock(kNistCipher.end() - kAesBlockSize, kNistCipher.end());
    return Concat(kNistCipher, Aes128CbcEncrypt(Bytes{}, kNistKey, lastBlock));
}

// Each thread reuses one cipher context: a failed use, or one in the other direction under
// another key, must leave nothing behind for the next.
TEST(Aes128Cbc, EachUseStartsAfreshAfterAFailureOrAnotherKey) {
    const Bytes whole = NistCipherPadded();
    Bytes damaged = whole;
    damaged.back() ^= 0x01;
    const Bytes otherKey(16, 0x11);
    // The order of these calls is the point: a failed decryption comes right before a good one,
    // then an encryption under the other key right before one under the first, and last a switch
    // of both key and direction.
    EXPECT_THROW(Aes128CbcDecrypt(damaged, kNistKey, kNistIv), CryptoError);
    EXPECT_EQ(Aes128CbcDecrypt(whole, kNistKey, kNistIv), kNistPlain);
    const Bytes other = Aes128CbcEncrypt(kNistPlain, otherKey, kNistIv);
    EXPECT_EQ(Aes128CbcEncrypt(kNistPlain, kNistKey, kNistIv), whole);
    EXPECT_EQ(Aes128CbcDecrypt(other, otherKey, kNistIv), kNistPlain);
}

TEST(Aes128Cbc, AFreshIvLeadsItsCiphertextAndEachMessageGetsItsOwn) {
    const Bytes plain = BytesFromString("a request's body");
    const Bytes first = Aes128CbcEncryptWithFreshIv(plain, kNistKey);
    const Bytes second = Aes128CbcEncryptWithFreshIv(plain, kNistKey);
    // The text is exactly 16 bytes, so it pads to 32, and the IV in front brings the total to 48.
    ASSERT_EQ(first.size(), kAesBlockSize + 32);
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + kAesBlockSize, second.begin()));
    const Bytes iv(first.begin(), first.begin() + kAesBlockSize);
    const Bytes cipher(first.begin() + kAesBlockSize, first.end());
    EXPECT_EQ(Aes128CbcDecrypt(cipher, kNistKey, iv), plain);
    // The IV is read from the first 16 bytes, so a published IV joined to its padded ciphertext
    // must decrypt as well as a generated one.
    EXPECT_EQ(Aes128CbcDecryptAfterIv(Concat(kNistIv, NistCipherPadded()), kNistKey), kNistPlain);
}

TEST(Aes128Cbc, RefusesAnIvWithoutWholeBlocksAfterIt) {
    // The shortest acceptable input is 32 bytes, an IV and one block. 16 is an IV with nothing
    // after it, and 47 leaves 31 bytes, one short of two blocks.
    for (std::size_t length : {0, 15, 16, 17, 47}) {
        EXPECT_THROW(Aes128CbcDecryptAfterIv(Bytes(length), kNistKey), CryptoError) << length;
    }
}

}  // namespace
}  // namespace engine
