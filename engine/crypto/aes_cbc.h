#pragma once

#include <cstddef>

#include "engine/crypto/bytes.h"

namespace engine {

inline constexpr std::size_t kAesBlockSize = 16;

// AES-128 in CBC mode with PKCS#7 padding, which always adds 1 to 16 bytes.
// Key and IV are 16 bytes each; anything else throws CryptoError.
Bytes Aes128CbcEncrypt(ByteView plain, ByteView key, ByteView iv);

// Throws CryptoError when the length is not a positive multiple of 16 or the
// padding is wrong, which is how a wrong key or IV usually shows.
Bytes Aes128CbcDecrypt(ByteView cipher, ByteView key, ByteView iv);

// The form of a message under a key that enciphers many: a fresh random IV, then the
// ciphertext under it.
Bytes Aes128CbcEncryptWithFreshIv(ByteView plain, ByteView key);

// Reads that form; throws CryptoError as Aes128CbcDecrypt does, and when there is no IV.
Bytes Aes128CbcDecryptAfterIv(ByteView ivThenCipher, ByteView key);

}  // namespace engine
