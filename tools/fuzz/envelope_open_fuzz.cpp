// Feeds arbitrary requests to the local server's envelope opening. The first byte picks how far
// the bytes get: all three parts as they come (the X-ENC unwrap), a sound X-ENC before raw
// X-COMMON and body, a sound X-ENC and cipher over raw bytes (the inflation), or texts
// enciphered as the client does. Only EnvelopeError may come out, its text never holds the
// key, nothing opens past the size cap, and an enciphered text opens as itself.
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/rsa_public_key.h"
#include "tools/fuzz/fuzz_quiet.h"
#include "tools/localserver/envelope_cipher.h"
#include "tools/localserver/envelope_reader.h"

namespace {

constexpr std::string_view kKey = "0123456789abcdef";

struct Keys {
    std::optional<localserver::RsaPrivateKey> rsa;
    std::string wrappedKey;  // X-ENC of kKey
};

Keys& TheKeys() {
    static Keys keys;
    return keys;
}

// A key made for the run: small, since every input with a sound X-ENC pays for its unwrap.
std::string NewPrivateKeyPem() {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_RSA_gen(1024), EVP_PKEY_free);
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), BIO_free);
    if (!key || !bio ||
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) !=
            1) {
        __builtin_trap();
    }
    char* text = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &text);
    return std::string(text, static_cast<std::size_t>(size));
}

// The cipher of the envelope without its gzip, so that the bytes reach the inflation as given.
std::string CipherOnly(std::string_view bytes) {
    const engine::Bytes iv(engine::kAesBlockSize, 7);
    engine::Bytes out = iv;
    const engine::Bytes cipher =
        engine::Aes128CbcEncrypt(engine::BytesFromString(bytes), engine::BytesFromString(kKey), iv);
    out.insert(out.end(), cipher.begin(), cipher.end());
    return engine::Base64Encode(out);
}

std::string Common(std::string_view enciphered) {
    return engine::Base64Encode(engine::BytesFromString(enciphered));
}

// The three parts, cut at the first two line feeds.
struct Parts {
    std::string_view xEnc, xCommon, body;
};

Parts Split(std::string_view text) {
    Parts parts;
    const std::size_t first = text.find('\n');
    parts.xEnc = text.substr(0, first);
    if (first == std::string_view::npos) {
        return parts;
    }
    text.remove_prefix(first + 1);
    const std::size_t second = text.find('\n');
    parts.xCommon = text.substr(0, second);
    parts.body = second == std::string_view::npos ? std::string_view() : text.substr(second + 1);
    return parts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QuietFuzzLog();
    Keys& keys = TheKeys();
    keys.rsa.emplace(localserver::RsaPrivateKey::FromPem(NewPrivateKeyPem()));
    const engine::RsaPublicKey wrap =
        engine::RsaPublicKey::FromBase64(keys.rsa->ModulusBase64(), keys.rsa->ExponentBase64());
    keys.wrappedKey = engine::Base64Encode(wrap.EncryptPkcs1(engine::BytesFromString(kKey)));
    // The key's first use fills caches it keeps; made here, they are not taken for a leak of
    // each input after.
    (void)localserver::OpenRequest(keys.wrappedKey, Common(localserver::EncipherText("{}", kKey)),
                                   localserver::EncipherText("{}", kKey), *keys.rsa);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const Parts parts = Split(text);
    const Keys& keys = TheKeys();
    std::string xEnc(parts.xEnc), xCommon(parts.xCommon), body(parts.body);
    const int mode = data[0] % 4;
    if (mode > 0) {
        xEnc = keys.wrappedKey;
    }
    if (mode == 2) {
        xCommon = Common(CipherOnly(parts.xCommon));
        body = CipherOnly(parts.body);
    } else if (mode == 3) {
        xCommon = Common(localserver::EncipherText(parts.xCommon, kKey));
        body = localserver::EncipherText(parts.body, kKey);
    }
    try {
        const localserver::OpenedRequest opened =
            localserver::OpenRequest(xEnc, xCommon, body, *keys.rsa);
        const bool tooLong = opened.commonJson.size() > localserver::kMaxPlainBytes ||
                             opened.bodyJson.size() > localserver::kMaxPlainBytes;
        if (tooLong ||
            (mode == 3 && (opened.commonJson != parts.xCommon || opened.bodyJson != parts.body))) {
            __builtin_trap();
        }
    } catch (const localserver::EnvelopeError& error) {
        if (mode == 3) {
            __builtin_trap();  // what the client enciphers always opens
        }
        const bool echoed = text.find(kKey) != std::string_view::npos;
        if (!echoed && std::string_view(error.what()).find(kKey) != std::string_view::npos) {
            __builtin_trap();
        }
    }
    return 0;
}
