#include "engine/crypto/aes_cbc_decrypt_stream.h"

#include <algorithm>

#include <openssl/evp.h>

#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/openssl_failure.h"

namespace engine {
namespace {

// EVP's update takes an int length; a larger piece goes through in parts.
constexpr std::size_t kMostPerUpdate = std::size_t{1} << 30;

}  // namespace

void Aes128CbcDecryptStream::ContextFree::operator()(evp_cipher_ctx_st* made) const {
    EVP_CIPHER_CTX_free(made);
}

Aes128CbcDecryptStream::Aes128CbcDecryptStream(ByteView key, ByteView iv)
    : context(EVP_CIPHER_CTX_new()) {
    if (key.size() != 16) {
        throw CryptoError("AES-128 key must be 16 bytes");
    }
    if (iv.size() != kAesBlockSize) {
        throw CryptoError("AES IV must be 16 bytes");
    }
    if (!context ||
        EVP_DecryptInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data()) != 1) {
        ThrowOpenSslFailure("AES: cipher setup failed");
    }
}

Aes128CbcDecryptStream::~Aes128CbcDecryptStream() = default;

void Aes128CbcDecryptStream::Update(ByteView cipher, Bytes& plain) {
    // Up to one held block comes out beside the new bytes.
    plain.resize(cipher.size() + kAesBlockSize);
    std::size_t written = 0;
    for (std::size_t offset = 0; offset < cipher.size(); offset += kMostPerUpdate) {
        const std::size_t piece = std::min(kMostPerUpdate, cipher.size() - offset);
        int length = 0;
        if (EVP_DecryptUpdate(context.get(), plain.data() + written, &length,
                              cipher.data() + offset, static_cast<int>(piece)) != 1) {
            ThrowOpenSslFailure("AES: cipher update failed");
        }
        written += static_cast<std::size_t>(length);
    }
    cipherBytes += cipher.size();
    plain.resize(written);
}

void Aes128CbcDecryptStream::Finish(Bytes& plain) {
    if (cipherBytes == 0 || cipherBytes % kAesBlockSize != 0) {
        throw CryptoError("AES: ciphertext length is not a positive multiple of 16");
    }
    plain.resize(kAesBlockSize);
    int length = 0;
    if (EVP_DecryptFinal_ex(context.get(), plain.data(), &length) != 1) {
        ThrowOpenSslFailure("AES: bad padding");
    }
    plain.resize(static_cast<std::size_t>(length));
}

}  // namespace engine
