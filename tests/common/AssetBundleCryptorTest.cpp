#include "Common/AssetBundle/implement/AssetBundleCryptor.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/gzip.h"
#include "tests/support/hex_bytes.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

// gzip of "zavel bundle", enciphered by the openssl command line with the key and IV
// derived by an independent PBKDF2 from the configured bundle password and salt.
constexpr const char* kGoldenCipher =
    "4a3aa87c1477ae1255f97122616222c793da0e3e3cb44ca9c9993b8319f48d26"
    "9128e963d54c3bff96672203aeaa2a78";

TEST(AssetBundleCryptor, DecipherOfABundleMadeElsewhere) {
    const engine::Bytes plain =
        AssetBundleCryptor::DecryptAndDecompression(TestSupport::HexBytes(kGoldenCipher));
    EXPECT_EQ(engine::StringFromBytes(plain), "zavel bundle");
}

TEST(AssetBundleCryptor, RoundTripIsByteForByte) {
    engine::Bytes bundle;
    for (int i = 0; i < 70000; ++i) {
        bundle.push_back(static_cast<std::uint8_t>((i * 7919) >> 3));
    }
    for (const engine::Bytes& data : {engine::Bytes{}, engine::Bytes{0x00}, bundle}) {
        const engine::Bytes sent = AssetBundleCryptor::EncryptAndCompression(data);
        EXPECT_EQ(sent.size() % 16, 0u);
        EXPECT_EQ(AssetBundleCryptor::DecryptAndDecompression(sent), data);
    }
}

TEST(AssetBundleCryptor, BadLengthOrPaddingRaises) {
    engine::Bytes sent = AssetBundleCryptor::EncryptAndCompression(engine::BytesFromString("abc"));
    engine::Bytes shortened(sent.begin(), sent.end() - 1);
    EXPECT_THROW(AssetBundleCryptor::DecryptAndDecompression(shortened), engine::CryptoError);
    EXPECT_THROW(AssetBundleCryptor::DecryptAndDecompression({}), engine::CryptoError);
    sent.back() ^= 0x5A;  // the last block now deciphers to garbage padding
    EXPECT_THROW(AssetBundleCryptor::DecryptAndDecompression(sent), engine::CryptoError);
}

TEST(AssetBundleCryptor, DecipheredTextThatIsNotGzipRaises) {
    // The derived key and IV, as the independent derivation gave them.
    const engine::Bytes key = TestSupport::HexBytes("753ea653cfd6ed4206e88629e3578dbf");
    const engine::Bytes iv = TestSupport::HexBytes("d9b1582218c010b12f5f557117a56ce3");
    const engine::Bytes sent =
        engine::Aes128CbcEncrypt(engine::BytesFromString("not a gzip stream"), key, iv);
    EXPECT_THROW(AssetBundleCryptor::DecryptAndDecompression(sent), engine::CompressionError);
}

TEST(AssetBundleCryptor, Md5IsLowerCaseHex) {
    EXPECT_EQ(AssetBundleCryptor::ToMD5String(engine::BytesFromString("abc")),
              "900150983cd24fb0d6963f7d28e17f72");
}

TEST(AssetBundleCryptor, PathHashExamples) {
    struct Case {
        std::string path;
        std::string hash;
    };
    const Case cases[] = {
        {"abc", "D9D5C2DB"},
        {"a", "E6939B94"},
        {"assetbundle", "1610E344"},
        {"assetbundle/common/uiscrollview/uitextures/scrollbar",
         "1610E344/E5DECA82/6C7C59DA/66E1DDFC/7C38F1A2"},
        {"assetbundle//a/", "1610E344//E6939B94/"},
        {"", ""},
        {"/", "/"},
        // U+0161 and U+0061 share their low byte, so they hash alike.
        {"\xC5\xA1", "E6939B94"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AssetBundleCryptor::ToHashPath(c.path), c.hash) << c.path;
    }
}

}  // namespace
}  // namespace Zavel::Common::AssetBundle::implement
