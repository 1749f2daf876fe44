#pragma once

#include <cstddef>
#include <memory>

#include "engine/crypto/bytes.h"

struct evp_cipher_ctx_st;

namespace engine {

// AES-128-CBC with PKCS#7, deciphered piece by piece: a file far larger than memory needs no
// more room than the piece in hand. The last block is held back until Finish, which checks the
// length and the padding; plain bytes handed out before then are not yet vouched for.
class Aes128CbcDecryptStream {
public:
    // Key and IV are 16 bytes each; anything else throws CryptoError.
    Aes128CbcDecryptStream(ByteView key, ByteView iv);
    ~Aes128CbcDecryptStream();
    Aes128CbcDecryptStream(const Aes128CbcDecryptStream&) = delete;
    Aes128CbcDecryptStream& operator=(const Aes128CbcDecryptStream&) = delete;

    // Replaces `plain` with what `cipher` and the bytes held before it decipher to; its room
    // is used again.
    void Update(ByteView cipher, Bytes& plain);
    // Replaces `plain` with the last block less its padding. Throws CryptoError when the whole
    // length was not a positive multiple of 16 or the padding is wrong.
    void Finish(Bytes& plain);

private:
    struct ContextFree {
        void operator()(evp_cipher_ctx_st* context) const;
    };
    std::unique_ptr<evp_cipher_ctx_st, ContextFree> context;
    std::size_t cipherBytes = 0;
};

}  // namespace engine
