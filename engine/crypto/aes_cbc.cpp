#include "engine/crypto/aes_cbc.h"

#include <algorithm>
#include <memory>

#include <openssl/evp.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"

namespace engine {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// EVP's update takes an int length; bundles are far below this, but a larger
// input still goes through in pieces rather than overflowing.
constexpr std::size_t kPiece = std::size_t{1} << 30;

// Fetched once: OpenSSL 3 looks the implicit EVP_aes_128_cbc() up in its provider tables on
// every initialisation, a good part of enciphering a small request.
const EVP_CIPHER* Aes128Cbc() {
    static const EVP_CIPHER* const cipher = [] {
        const EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
        return fetched ? fetched : EVP_aes_128_cbc();
    }();
    return cipher;
}

Bytes Run(bool encrypt, ByteView input, ByteView key, ByteView iv) {
    if (key.size() != 16) {
        throw CryptoError("AES-128 key must be 16 bytes");
    }
    if (iv.size() != kAesBlockSize) {
        throw CryptoError("AES IV must be 16 bytes");
    }
    std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context(EVP_CIPHER_CTX_new());
    if (!context || EVP_CipherInit_ex(context.get(), Aes128Cbc(), nullptr, key.data(), iv.data(),
                                      encrypt ? 1 : 0) != 1) {
        ThrowOpenSslFailure("AES: cipher setup failed");
    }
    Bytes out(input.size() + kAesBlockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < input.size(); offset += kPiece) {
        const std::size_t piece = std::min(kPiece, input.size() - offset);
        int length = 0;
        if (EVP_CipherUpdate(context.get(), out.data() + written, &length, input.data() + offset,
                             static_cast<int>(piece)) != 1) {
            ThrowOpenSslFailure("AES: cipher update failed");
        }
        written += static_cast<std::size_t>(length);
    }
    int length = 0;
    if (EVP_CipherFinal_ex(context.get(), out.data() + written, &length) != 1) {
        ThrowOpenSslFailure(encrypt ? "AES: encryption failed" : "AES: bad padding");
    }
    out.resize(written + static_cast<std::size_t>(length));
    return out;
}

}  // namespace

Bytes Aes128CbcEncrypt(ByteView plain, ByteView key, ByteView iv) {
    return Run(true, plain, key, iv);
}

Bytes Aes128CbcDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        throw CryptoError("AES: ciphertext length is not a positive multiple of 16");
    }
    return Run(false, cipher, key, iv);
}

}  // namespace engine
