/*
 * Encrypts with RsaPublicKey and decrypts with OpenSSL's matching private key, so a round trip
 * proves the two agree. The suite makes one 1024-bit key, exports its modulus and exponent as
 * big-endian bytes, and the tests build public keys from those, raw or as Base64. The private key
 * is shared by the whole suite and is only read once set up. Other tests cover random padding,
 * leading zeros, the data limit and malformed key numbers.
 */
#include "engine/crypto/rsa_public_key.h"

#include <gtest/gtest.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include <memory>
#include <string>

#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct ContextFree {
    void operator()(EVP_PKEY_CTX* context) const { EVP_PKEY_CTX_free(context); }
};
struct BigNumFree {
    void operator()(BIGNUM* number) const { BN_free(number); }
};

// A private key made fresh for the run stands in for the server's.
class RsaPublicKeyTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        privateKey.reset(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", std::size_t{1024}));
        // A failed assertion returns from this function, so Component is not called on a null key.
        ASSERT_NE(privateKey, nullptr);
        modulus = Component(OSSL_PKEY_PARAM_RSA_N);
        exponent = Component(OSSL_PKEY_PARAM_RSA_E);
    }
    // Static members outlive the suite, so the key is released here and not left until the process
    // exits.
    static void TearDownTestSuite() { privateKey.reset(); }

    static Bytes Component(const char* name) {
        // Starting from null makes OpenSSL allocate the number, which the caller then owns; the
        // unique_ptr below frees it.
        BIGNUM* raw = nullptr;
        EXPECT_EQ(EVP_PKEY_get_bn_param(privateKey.get(), name, &raw), 1);
        std::unique_ptr<BIGNUM, BigNumFree> number(raw);
        // This is the shortest length that holds the value, so there are no leading zeros: 128
        // bytes for the modulus, 3 for the exponent 65537.
        Bytes bytes(static_cast<std::size_t>(BN_num_bytes(number.get())));
        BN_bn2bin(number.get(), bytes.data());
        return bytes;
    }

    static Bytes Decrypt(const Bytes& cipher) {
        std::unique_ptr<EVP_PKEY_CTX, ContextFree> context(
            EVP_PKEY_CTX_new_from_pkey(nullptr, privateKey.get(), nullptr));
        EXPECT_EQ(EVP_PKEY_decrypt_init(context.get()), 1);
        EXPECT_EQ(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING), 1);
        std::size_t length = 0;
        // With a null output the call only reports how much room to provide. The second call
        // writes the data and sets length to its real size, so the buffer is cut down afterwards.
        EXPECT_EQ(EVP_PKEY_decrypt(context.get(), nullptr, &length, cipher.data(), cipher.size()),
                  1);
        Bytes plain(length);
        EXPECT_EQ(
            EVP_PKEY_decrypt(context.get(), plain.data(), &length, cipher.data(), cipher.size()),
            1);
        plain.resize(length);
        return plain;
    }

    static inline std::unique_ptr<EVP_PKEY, KeyFree> privateKey;
    static inline Bytes modulus;
    static inline Bytes exponent;
};

TEST_F(RsaPublicKeyTest, EncryptsForThePrivateKey) {
    const RsaPublicKey key =
        RsaPublicKey::FromBase64(Base64Encode(modulus), Base64Encode(exponent));
    // 128 bytes make 43 groups of three, the last one padded, and 43 × 4 = 172 characters. The
    // exponent's bytes 01 00 01 make one group, "AQAB".
    EXPECT_EQ(Base64Encode(modulus).size(), 172u);
    EXPECT_EQ(Base64Encode(exponent), "AQAB");
    ASSERT_EQ(key.SizeBytes(), 128u);
    // Empty, a 16-character request key, and the longest that fits.
    for (std::size_t length : {0, 16, 117}) {
        Bytes data(length);
        for (std::size_t i = 0; i < length; ++i) {
            data[i] = static_cast<std::uint8_t>('a' + i % 26);
        }
        const Bytes cipher = key.EncryptPkcs1(data);
        EXPECT_EQ(cipher.size(), 128u);
        EXPECT_EQ(Base64Encode(cipher).size(), 172u);
        EXPECT_EQ(Decrypt(cipher), data) << length;
    }
}

TEST_F(RsaPublicKeyTest, PaddingIsRandom) {
    const RsaPublicKey key(modulus, exponent);
    const Bytes data = BytesFromString("0123456789abcdef");
    // PKCS #1 v1.5 fills the unused room with random non-zero bytes, here 128 - 3 - 16 = 109 of
    // them, so two equal results are out of the question in practice.
    EXPECT_NE(key.EncryptPkcs1(data), key.EncryptPkcs1(data));
}

TEST_F(RsaPublicKeyTest, AcceptsLeadingZeroBytes) {
    Bytes padded{0x00};
    padded.insert(padded.end(), modulus.begin(), modulus.end());
    const RsaPublicKey key(padded, Bytes{0x00, 0x01, 0x00, 0x01});
    // The padded modulus is 129 bytes long, so the size has to come from the number's value and
    // not from the count of bytes passed in.
    EXPECT_EQ(key.SizeBytes(), 128u);
    const Bytes data = BytesFromString("key");
    EXPECT_EQ(Decrypt(key.EncryptPkcs1(data)), data);
}

TEST_F(RsaPublicKeyTest, RefusesDataTooLongForTheKey) {
    const RsaPublicKey key(modulus, exponent);
    // The padding takes at least 11 bytes, leaving 128 - 11 = 117 for data; 118 is the first
    // length over.
    EXPECT_THROW(key.EncryptPkcs1(Bytes(118)), CryptoError);
    EXPECT_THROW(key.EncryptPkcs1(Bytes(1000)), CryptoError);
}

TEST_F(RsaPublicKeyTest, RefusesBadKeyNumbers) {
    const std::string n = Base64Encode(modulus);
    const struct {
        std::string modulus;
        std::string exponent;
    } kCases[] = {
        {"", "AQAB"},      // no modulus
        {"AAAA", "AQAB"},  // zero modulus
        {n, ""},           // no exponent
        {n, "AA=="},       // zero exponent
        {"not base64", "AQAB"},
        {n, "AQA"},
    };
    for (const auto& c : kCases) {
        // "AAAA" decodes to three zero bytes and "AA==" to one, so these reach the check on the
        // value, while "AQA" is not a whole group of four characters.
        EXPECT_THROW(RsaPublicKey::FromBase64(c.modulus, c.exponent), CryptoError)
            << c.modulus.substr(0, 8) << " / " << c.exponent;
    }
}

TEST_F(RsaPublicKeyTest, TinyModulusCannotCarryData) {
    // One byte of modulus is less than the 11 bytes of padding, so even empty data does not fit.
    EXPECT_THROW(RsaPublicKey(Bytes{0xc5}, exponent).EncryptPkcs1(Bytes{}), CryptoError);
}

}  // namespace
}  // namespace engine
