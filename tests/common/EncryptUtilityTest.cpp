/*
 * Pins the text encryption to known results and checks that it can be undone. Golden cases fix the
 * exact Base64 for an IV derived from the password, while the random IV can only be checked by
 * size, by difference and by decrypting again. Decryption reports success through its isDecrypt
 * argument, so the tests start that flag at the opposite of the expected result. Unusable cipher
 * bytes give an empty result and a warning, but text that is not Base64 throws.
 */
#include "Common/Utility/EncryptUtility.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Common/Utility/CipherSettings.h"
#include "engine/crypto/crypto_error.h"
#include "tests/support/log_capture.h"

namespace Zavel::Common::Utility {
namespace {

// The golden texts depend on this value, and SaltComesFromTheSettings ties it to the configured
// one; changing it means making those texts again.
const std::string kPassword = "Qm4lTq0FwvB0fvTe0";

// Made with an independent PBKDF2-HMAC-SHA1 (1,000 iterations, the configured
// salt) and AES-128-CBC, key from derived bytes 0-15 and IV from bytes 16-31.
struct GoldenCase {
    // Also becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::string plain;
    std::string cipher;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const GoldenCase& c, std::ostream* os) {
    *os << c.name;
}

class EncryptUtilityGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(EncryptUtilityGolden, DerivedIvGivesTheKnownText) {
    EXPECT_EQ(EncryptUtility::EncryptString(GetParam().plain, kPassword, false), GetParam().cipher);
    bool isDecrypt = false;
    EXPECT_EQ(EncryptUtility::DecryptString(isDecrypt, GetParam().cipher, kPassword, false),
              GetParam().plain);
    EXPECT_TRUE(isDecrypt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EncryptUtilityGolden,
    testing::Values(GoldenCase{"Empty", "", "YRB8WzZXyWMGn+7L5v3lnQ=="},
                    GoldenCase{"DeviceId", "DeviceId", "0Mf8wXcMZQ3VaD3ih+pmiw=="},
                    GoldenCase{"SceneCardFilteredRarity", "SceneCardFilteredRarity",
                               "/yBy+N/lj0dXMSAZtDxq9bXEtmLKsjOrWcnA3JU8Leo="},
                    GoldenCase{"Wrapper", R"({"__temp__value__":"abc"})",
                               "RLBGo+coFCi9nRnQyMFDcltShhPSQpVoqwYoRKtSnaQ="}),
    [](const testing::TestParamInfo<GoldenCase>& info) { return std::string(info.param.name); });

TEST(EncryptUtility, SaltComesFromTheSettings) {
    EXPECT_EQ(CipherSettings::Salt(), "Hq3vLxe8TbKo2Zmy");
    EXPECT_EQ(CipherSettings::SavePrefsPassword(), kPassword);
}

// Padding always adds at least one byte, so empty text fills one block of 16 bytes, or 24 Base64
// characters. With a random IV the 16 IV bytes are added: 32 bytes make 44 characters.
TEST(EncryptUtility, EmptyTextIsOnePaddingBlock) {
    EXPECT_EQ(EncryptUtility::EncryptString("", kPassword, false).size(), 24u);
    EXPECT_EQ(EncryptUtility::EncryptString("", kPassword, true).size(), 44u);
}

TEST(EncryptUtility, RandomIvDiffersButDecryptsAlike) {
    const std::string a = EncryptUtility::EncryptString("same", "pw", true);
    const std::string b = EncryptUtility::EncryptString("same", "pw", true);
    EXPECT_NE(a, b);
    for (const std::string& cipher : {a, b}) {
        bool isDecrypt = false;
        EXPECT_EQ(EncryptUtility::DecryptString(isDecrypt, cipher, "pw", true), "same");
        EXPECT_TRUE(isDecrypt);
    }
}

// 16 bytes cannot hold both an IV and a block, so decryption falls back to the derived IV even
// though the random form is asked for.
TEST(EncryptUtility, ShortInputWithRandomIvUsesTheDerivedIv) {
    const engine::Bytes cipher =
        EncryptUtility::EncryptBytes(engine::BytesFromString("x"), "pw", false);
    ASSERT_EQ(cipher.size(), 16u);
    bool isDecrypt = false;
    EXPECT_EQ(engine::StringFromBytes(EncryptUtility::DecryptBytes(isDecrypt, cipher, "pw", true)),
              "x");
    EXPECT_TRUE(isDecrypt);
}

TEST(EncryptUtility, FailuresGiveNothingWithAWarning) {
    struct Case {
        const char* name;
        std::string cipher;
    };
    // "AAAA" decodes to 3 bytes, which is not a whole number of 16-byte blocks.
    for (const Case& c : {Case{"OtherPassword", "sNDsJrwRf19hCZGJJS6tsP=="},
                          Case{"NotWholeBlocks", "AAAA"}, Case{"Empty", ""}}) {
        TestSupport::LogCapture logs;
        bool isDecrypt = true;
        EXPECT_EQ(EncryptUtility::DecryptString(isDecrypt, c.cipher, kPassword, false), "")
            << c.name;
        EXPECT_FALSE(isDecrypt) << c.name;
        EXPECT_EQ(logs.Texts(engine::LogType::Warning).size(), 1u) << c.name;
    }
}

TEST(EncryptUtility, NonBase64TextThrows) {
    bool isDecrypt = true;
    EXPECT_THROW(EncryptUtility::DecryptString(isDecrypt, "not base64!", kPassword, false),
                 engine::CryptoError);
}

TEST(EncryptUtility, FileNameFormRoundTrips) {
    // This text's Base64 holds both '/' and '+'.
    const std::string source = "SceneCardFilteredRarity";
    const std::string name = EncryptUtility::EncryptFileName(source, kPassword, false);
    // The golden text of the same source with '/' turned into '_' and '+' into '-'; the '='
    // padding stays.
    EXPECT_EQ(name, "_yBy-N_lj0dXMSAZtDxq9bXEtmLKsjOrWcnA3JU8Leo=");
    bool isDecrypt = false;
    EXPECT_EQ(EncryptUtility::DecryptFileName(isDecrypt, name, kPassword, false), source);
    EXPECT_TRUE(isDecrypt);
}

}  // namespace
}  // namespace Zavel::Common::Utility
