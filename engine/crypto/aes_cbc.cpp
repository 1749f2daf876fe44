#include "engine/crypto/aes_cbc.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include <openssl/evp.h>

#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"
#include "engine/crypto/secure_random.h"

namespace engine {
namespace {

struct ContextFree {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// EVP's update takes an int length; bundles are far below this, but a larger
// input still goes through in pieces rather than overflowing.
constexpr std::size_t kPiece = std::size_t{1} << 30;

// Each thread keeps one context with the cipher fetched and set up: OpenSSL 3 looks the
// algorithm up in its provider tables, and builds its state, whenever a context is given a
// cipher, a good part of enciphering a small request. Later uses give only the key and IV,
// which start the context afresh even after a failed use.
EVP_CIPHER_CTX* ThreadContext() {
    thread_local const std::unique_ptr<EVP_CIPHER_CTX, ContextFree> context = [] {
        std::unique_ptr<EVP_CIPHER_CTX, ContextFree> made(EVP_CIPHER_CTX_new());
        EVP_CIPHER* fetched = EVP_CIPHER_fetch(nullptr, "AES-128-CBC", nullptr);
        const bool ready =
            made && EVP_CipherInit_ex(made.get(), fetched ? fetched : EVP_aes_128_cbc(), nullptr,
                                      nullptr, nullptr, 1) == 1;
        // The context holds its own reference to the fetched cipher.
        EVP_CIPHER_free(fetched);
        if (!ready) {
            made.reset();
        }
        return made;
    }();
    if (!context) {
        ThrowOpenSslFailure("AES: cipher setup failed");
    }
    return context.get();
}

// Writes the result after the first `at` bytes of `out`, which it resizes to fit.
void Run(bool encrypt, ByteView input, ByteView key, ByteView iv, Bytes& out, std::size_t at) {
    if (key.size() != 16) {
        throw CryptoError("AES-128 key must be 16 bytes");
    }
    if (iv.size() != kAesBlockSize) {
        throw CryptoError("AES IV must be 16 bytes");
    }
    EVP_CIPHER_CTX* context = ThreadContext();
    if (EVP_CipherInit_ex(context, nullptr, nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1) {
        ThrowOpenSslFailure("AES: cipher setup failed");
    }
    out.resize(at + input.size() + kAesBlockSize);
    std::size_t written = at;
    for (std::size_t offset = 0; offset < input.size(); offset += kPiece) {
        const std::size_t piece = std::min(kPiece, input.size() - offset);
        int length = 0;
        if (EVP_CipherUpdate(context, out.data() + written, &length, input.data() + offset,
                             static_cast<int>(piece)) != 1) {
            ThrowOpenSslFailure("AES: cipher update failed");
        }
        written += static_cast<std::size_t>(length);
    }
    int length = 0;
    if (EVP_CipherFinal_ex(context, out.data() + written, &length) != 1) {
        ThrowOpenSslFailure(encrypt ? "AES: encryption failed" : "AES: bad padding");
    }
    out.resize(written + static_cast<std::size_t>(length));
}

void CheckCipherLength(ByteView cipher) {
    if (cipher.empty() || cipher.size() % kAesBlockSize != 0) {
        throw CryptoError("AES: ciphertext length is not a positive multiple of 16");
    }
}

}  // namespace

Bytes Aes128CbcEncrypt(ByteView plain, ByteView key, ByteView iv) {
    Bytes out;
    Run(true, plain, key, iv, out, 0);
    return out;
}

Bytes Aes128CbcDecrypt(ByteView cipher, ByteView key, ByteView iv) {
    CheckCipherLength(cipher);
    Bytes out;
    Run(false, cipher, key, iv, out, 0);
    return out;
}

Bytes Aes128CbcEncryptWithFreshIv(ByteView plain, ByteView key) {
    std::array<std::uint8_t, kAesBlockSize> iv;
    SecureRandomFill(iv);
    Bytes out;
    out.reserve(kAesBlockSize + plain.size() + kAesBlockSize);
    out.assign(iv.begin(), iv.end());
    Run(true, plain, key, iv, out, kAesBlockSize);
    return out;
}

Bytes Aes128CbcDecryptAfterIv(ByteView ivThenCipher, ByteView key) {
    if (ivThenCipher.size() < kAesBlockSize) {
        throw CryptoError("AES: enciphered text shorter than its IV");
    }
    const ByteView cipher = ivThenCipher.subspan(kAesBlockSize);
    CheckCipherLength(cipher);
    Bytes out;
    Run(false, cipher, key, ivThenCipher.first(kAesBlockSize), out, 0);
    return out;
}

}  // namespace engine
