// The game's envelope around a 2 KB request and a 2 KB answer, beside the same steps written
// as bare OpenSSL and zlib calls: a fresh key wrapped under the server's RSA key, gzip, AES-128-CBC
// under a random IV and Base64 to seal; Base64, AES and gunzip to open.
#include <benchmark/benchmark.h>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>
#include <zlib.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Network/Http/HttpManagerImplement/AESEncryptor.h"
#include "Common/Network/Http/HttpManagerImplement/EncryptManager.h"
#include "Common/Network/Http/HttpSettings.h"
#include "bench/allocation_counter.h"
#include "engine/crypto/base64.h"

namespace {

namespace Http = Zavel::Common::Network::Http;
using Http::HttpManagerImplement::AESEncryptor;
using Http::HttpManagerImplement::EncryptManager;

// Four benchmarks seal and open the same JSON, two through EncryptManager and two through bare
// library calls, so their times and allocations can be compared step by step. ServerKey makes the
// RSA pair and installs the settings on its first call, which has to come before EncryptManager is
// used. Sealing wraps a fresh AES key and enciphers the common part and the body under it, while
// answers are opened with this fixed response key. The bare pair shares BareContexts, which is
// reset or initialised again for each message.
constexpr const char* kResponseKey = "0123456789abcdef";

// About 2 KB of a request's JSON, with the repetition of real field names.
std::string Body() {
    std::string body = "{";
    for (int i = 0; body.size() < 2000; ++i) {
        // The multiplier scatters the values while the names repeat: i = 13 gives 102947 % 100000,
        // so "stageId13":2947 with the cards 13 and 16.
        body += "\"stageId" + std::to_string(i) + "\":" + std::to_string(i * 7919 % 100000) +
                ",\"cardIdList\":[" + std::to_string(i) + "," + std::to_string(i + 3) + "],";
    }
    // The loop runs at least once, so the last character is the comma after an entry, and the
    // closing brace takes its place.
    body.back() = '}';
    return body;
}

const std::string& CommonJson() {
    static const std::string text =
        R"({"deviceId":"5f2c8e0a-3b1d-4c6e-9a7f-2d4b6c8e0a1f","sessionId":"a1b2c3d4e5f60718",)"
        R"("appVersion":"1.0.0","resVersion":42,"platform":2})";
    return text;
}

// Held in a static, so that after the first call the loops get a reference and build no string.
const std::string& BodyJson() {
    static const std::string text = Body();
    return text;
}

struct PkeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};

// The server's key pair, made once; the game's settings carry its public half.
EVP_PKEY* ServerKey() {
    // The initialiser runs once per process; if it throws, the static stays unset and the next
    // call tries again.
    static const std::unique_ptr<EVP_PKEY, PkeyFree> key = [] {
        std::unique_ptr<EVP_PKEY, PkeyFree> made(EVP_RSA_gen(1024));
        BIGNUM* n = nullptr;
        BIGNUM* e = nullptr;
        // With null pointers passed in, OpenSSL allocates both numbers, and they are the caller's
        // to free once encoded.
        if (!made || EVP_PKEY_get_bn_param(made.get(), OSSL_PKEY_PARAM_RSA_N, &n) != 1 ||
            EVP_PKEY_get_bn_param(made.get(), OSSL_PKEY_PARAM_RSA_E, &e) != 1) {
            throw std::runtime_error("cannot make the benchmark's RSA key");
        }
        // Big-endian bytes without leading zeros: the 1024-bit modulus takes 128 bytes, the usual
        // exponent 65537 takes three (1, 0, 1).
        const auto base64 = [](const BIGNUM* number) {
            std::vector<std::uint8_t> bytes(static_cast<std::size_t>(BN_num_bytes(number)));
            BN_bn2bin(number, bytes.data());
            return engine::Base64Encode(bytes);
        };
        Http::HttpSettings settings;
        settings.rsaModulus = base64(n);
        settings.rsaExponent = base64(e);
        settings.responseCommonKey = kResponseKey;
        Http::HttpSettings::SetCurrent(settings);
        BN_free(n);
        BN_free(e);
        return made;
    }();
    return key.get();
}

void BM_EnvelopeSeal(benchmark::State& state) {
    // Called for its side effect: the settings must carry the public key before the first request
    // is sealed.
    ServerKey();
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            EncryptManager::CreateEncryptedRequestData(CommonJson(), BodyJson()));
    }
}
BENCHMARK(BM_EnvelopeSeal);

void BM_EnvelopeOpen(benchmark::State& state) {
    ServerKey();
    // Sealed once outside the loop, under the key that ServerKey puts in the settings, so only
    // opening is timed.
    const std::string answer = AESEncryptor::Encrypt(BodyJson(), kResponseKey);
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        benchmark::DoNotOptimize(EncryptManager::DecryptResponse(answer));
    }
}
BENCHMARK(BM_EnvelopeOpen);

// The reference: each step a bare library call into one buffer of its own, the contexts kept
// between calls, as a careful hand-written client would.
struct BareContexts {
    BareContexts() {
        // Adding 16 to the window bits makes zlib write a gzip header and trailer in place of its
        // own; the inflater below expects the same.
        deflateInit2(&deflater, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8,
                     Z_DEFAULT_STRATEGY);
        inflateInit2(&inflater, 16 + MAX_WBITS);
    }
    ~BareContexts() {
        deflateEnd(&deflater);
        inflateEnd(&inflater);
        EVP_CIPHER_CTX_free(cipher);
        EVP_CIPHER_free(aes);
    }
    // A copy would end the same streams and free the same cipher objects a second time.
    BareContexts(const BareContexts&) = delete;
    BareContexts& operator=(const BareContexts&) = delete;

    // Zeroed before the constructor body runs, since zlib reads the allocator fields at init and
    // takes null as its default allocator.
    z_stream deflater{};
    z_stream inflater{};
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // Fetched once, so that initialising the cipher for each message needs no algorithm lookup.
    EVP_CIPHER* aes = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
};

std::string BareBase64(const std::uint8_t* data, std::size_t size) {
    // EVP_EncodeBlock also writes a terminating NUL, hence the extra byte, but leaves it out of
    // the returned length: 128 bytes need room for 173 and are cut to 172.
    std::string text((size + 2) / 3 * 4 + 1, '\0');
    text.resize(static_cast<std::size_t>(EVP_EncodeBlock(
        reinterpret_cast<unsigned char*>(text.data()), data, static_cast<int>(size))));
    return text;
}

// gzip, then IV and AES-CBC into one buffer, Base64 of it.
std::string BareSealText(BareContexts& bare, const std::string& plain, const unsigned char* key) {
    deflateReset(&bare.deflater);
    // Room for the IV, the largest possible gzip output and up to 16 bytes of CBC padding.
    std::vector<std::uint8_t> sealed(16 + deflateBound(&bare.deflater, plain.size()) + 16);
    std::vector<std::uint8_t> zipped(deflateBound(&bare.deflater, plain.size()));
    bare.deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(plain.data()));
    bare.deflater.avail_in = static_cast<uInt>(plain.size());
    bare.deflater.next_out = zipped.data();
    bare.deflater.avail_out = static_cast<uInt>(zipped.size());
    // The output buffer has deflateBound's size, so one call with Z_FINISH completes the stream.
    deflate(&bare.deflater, Z_FINISH);
    const int zippedSize = static_cast<int>(zipped.size() - bare.deflater.avail_out);
    // The IV goes straight to the head of the message and is read from there by the init below, so
    // it must be filled first.
    RAND_bytes(sealed.data(), 16);
    EVP_CipherInit_ex(bare.cipher, bare.aes, nullptr, key, sealed.data(), 1);
    int written = 0;
    int last = 0;
    // Update writes whole blocks and Final the padded rest: 100 zipped bytes give 96 and then 16,
    // so the message is 128 bytes with its IV.
    EVP_CipherUpdate(bare.cipher, sealed.data() + 16, &written, zipped.data(), zippedSize);
    EVP_CipherFinal_ex(bare.cipher, sealed.data() + 16 + written, &last);
    return BareBase64(sealed.data(), static_cast<std::size_t>(16 + written + last));
}

void BM_EnvelopeSealBare(benchmark::State& state) {
    EVP_PKEY* serverKey = ServerKey();
    BareContexts bare;
    EVP_PKEY_CTX* wrap = EVP_PKEY_CTX_new_from_pkey(nullptr, serverKey, nullptr);
    EVP_PKEY_encrypt_init(wrap);
    // The padding can be set only after the encrypt init. The context then serves all iterations.
    EVP_PKEY_CTX_set_rsa_padding(wrap, RSA_PKCS1_PADDING);
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        std::array<unsigned char, 8> random{};
        RAND_bytes(random.data(), static_cast<int>(random.size()));
        std::array<unsigned char, 16> key{};
        // Each random byte becomes two hex digits, and their ASCII codes are the AES key: 0xA7
        // gives 'a' and '7', so 8 bytes fill 16.
        for (std::size_t i = 0; i < random.size(); ++i) {
            key[2 * i] = "0123456789abcdef"[random[i] >> 4];
            key[2 * i + 1] = "0123456789abcdef"[random[i] & 15];
        }
        std::array<unsigned char, 128> wrapped{};
        // Goes in as the room available and comes back as the length written, so it is set anew
        // for each call.
        std::size_t wrappedSize = wrapped.size();
        EVP_PKEY_encrypt(wrap, wrapped.data(), &wrappedSize, key.data(), key.size());
        const std::string encCommonKey = BareBase64(wrapped.data(), wrappedSize);
        const std::string common = BareSealText(bare, CommonJson(), key.data());
        // The common part is Base64-encoded a second time here; the body is encoded once.
        const std::string commonText =
            BareBase64(reinterpret_cast<const std::uint8_t*>(common.data()), common.size());
        const std::string body = BareSealText(bare, BodyJson(), key.data());
        benchmark::DoNotOptimize(encCommonKey.data());
        benchmark::DoNotOptimize(commonText.data());
        benchmark::DoNotOptimize(body.data());
    }
    EVP_PKEY_CTX_free(wrap);
}
BENCHMARK(BM_EnvelopeSealBare);

void BM_EnvelopeOpenBare(benchmark::State& state) {
    ServerKey();
    const std::string answer = AESEncryptor::Encrypt(BodyJson(), kResponseKey);
    BareContexts bare;
    const auto* key = reinterpret_cast<const unsigned char*>(kResponseKey);
    bench::AllocationMeter meter(state);
    for (auto _ : state) {
        std::vector<std::uint8_t> sealed(answer.size() / 4 * 3);
        const int decoded =
            EVP_DecodeBlock(sealed.data(), reinterpret_cast<const unsigned char*>(answer.data()),
                            static_cast<int>(answer.size()));
        // EVP_DecodeBlock counts each '=' as a zero byte. A 128-byte message is 172 characters
        // with one '=', decodes to 129, and leaves 129 - 1 - 16 = 112 bytes to decipher.
        const int padding = (answer.ends_with("==") ? 2 : answer.ends_with('=') ? 1 : 0);
        std::vector<std::uint8_t> zipped(static_cast<std::size_t>(decoded));
        EVP_CipherInit_ex(bare.cipher, bare.aes, nullptr, key, sealed.data(), 0);
        int written = 0;
        int last = 0;
        EVP_CipherUpdate(bare.cipher, zipped.data(), &written, sealed.data() + 16,
                         decoded - padding - 16);
        // Update holds back the last block until Final has checked and removed its padding, so the
        // gzip data is written + last bytes long.
        EVP_CipherFinal_ex(bare.cipher, zipped.data() + written, &last);
        // gzip's trailer ends with the plain size, little-endian.
        const std::uint8_t* size = zipped.data() + written + last - 4;
        // 2000 is stored as D0 07 00 00, read as 208 | 7 << 8. The top byte is widened first, as
        // shifting it by 24 could overflow an int.
        std::string plain(size[0] | size[1] << 8 | size[2] << 16 | std::size_t{size[3]} << 24,
                          '\0');
        inflateReset(&bare.inflater);
        bare.inflater.next_in = zipped.data();
        bare.inflater.avail_in = static_cast<uInt>(written + last);
        bare.inflater.next_out = reinterpret_cast<Bytef*>(plain.data());
        bare.inflater.avail_out = static_cast<uInt>(plain.size());
        inflate(&bare.inflater, Z_FINISH);
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(BM_EnvelopeOpenBare);

}  // namespace
