/*
 * Compares SHA-1, MD5 and HMAC-SHA1 results with known answers, written as lower-case hex through
 * ToHex. The streaming MD5 is held to the same answer as the one-call form, with the input cut at
 * different places. ToHex has its own test, since a mistake there would show up in the digest
 * comparisons too.
 */
#include "engine/crypto/digest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/crypto/hex.h"
#include "engine/crypto/hmac.h"
#include "engine/crypto/md5_stream.h"
#include "tests/support/hex_bytes.h"

namespace engine {
namespace {

using Zavel::TestSupport::HexBytes;

struct DigestCase {
    std::string message;
    std::string sha1;
    std::string md5;
};

TEST(Digest, MatchesFipsAndRfc1321Vectors) {
    // The 56-letter message is a boundary case: with the marker byte and the 8-byte length it
    // needs 65 bytes, one more than a 64-byte block, so padding spills into a second block.
    const DigestCase kCases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1", "8215ef0796a20bcaaae116d3876c664a"},
        {"message digest", "c12252ceda8be8994d5fa0290a47231c1d16aae3",
         "f96b697d7cb7938d525a2f31aaf161d0"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ToHex(Sha1(BytesFromString(c.message))), c.sha1) << c.message;
        EXPECT_EQ(ToHex(Md5(BytesFromString(c.message))), c.md5) << c.message;
    }
}

TEST(Digest, HashesAMillionLetters) {
    // A million bytes is exactly 15625 blocks of 64, so the padding takes a block of its own.
    const Bytes million(1'000'000, 'a');
    EXPECT_EQ(ToHex(Sha1(million)), "34aa973cd4c4daa4f61eeb2bdbad27316534016f");
    EXPECT_EQ(ToHex(Md5(million)), "7707d6ae4e027c70eea2a935c2296f21");
}

// Pieces of any size, an empty one among them, give the digest of the whole.
TEST(Md5Stream, PiecesGiveTheDigestOfTheWhole) {
    const Bytes million(1'000'000, 'a');
    // Pieces of 63 never line up with the 64-byte block, so the stream must carry leftovers
    // between calls; after 15873 of them a single byte remains.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{63}, std::size_t{65536}}) {
        Md5Stream stream;
        stream.Update({});
        for (std::size_t at = 0; at < million.size(); at += piece) {
            stream.Update(ByteView(million).subspan(at, std::min(piece, million.size() - at)));
        }
        EXPECT_EQ(ToHex(stream.Finish()), "7707d6ae4e027c70eea2a935c2296f21") << piece;
    }
    // A stream that was never fed must still finish, with the digest of an empty message.
    EXPECT_EQ(ToHex(Md5Stream().Finish()), ToHex(Md5({})));
}

struct HmacCase {
    Bytes key;
    Bytes data;
    std::string mac;
};

TEST(HmacSha1, MatchesRfc2202Vectors) {
    // The keys run from empty to 80 bytes, on both sides of the 64-byte block that HMAC-SHA1 fits
    // its key to.
    const HmacCase kCases[] = {
        {Bytes(20, 0x0b), BytesFromString("Hi There"), "b617318655057264e28bc0b6fb378c8ef146be00"},
        {BytesFromString("Jefe"), BytesFromString("what do ya want for nothing?"),
         "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79"},
        {Bytes(20, 0xaa), Bytes(50, 0xdd), "125d7342b9ac11cd91a39af48aa17b4f63f175d3"},
        // A key longer than SHA-1's block is hashed first.
        {Bytes(80, 0xaa), BytesFromString("Test Using Larger Than Block-Size Key - Hash Key First"),
         "aa4ae5e15272d00e95705637ce8a3b55ed402112"},
        {Bytes{}, Bytes{}, "fbdb1d1b18aa6c08324b7d64b71fb76370690e1d"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ToHex(HmacSha1(c.key, c.data)), c.mac);
    }
}

TEST(Hex, WritesTwoLowerCaseDigitsPerByte) {
    EXPECT_EQ(ToHex(Bytes{}), "");
    // Bytes below 0x10 keep their leading zero, so 0x0f gives "0f" and the text is twice as long
    // as the input.
    EXPECT_EQ(ToHex(Bytes{0x00, 0x0f, 0xa0, 0xff}), "000fa0ff");
    EXPECT_EQ(ToHex(HexBytes("0123456789abcdef")), "0123456789abcdef");
}

}  // namespace
}  // namespace engine
