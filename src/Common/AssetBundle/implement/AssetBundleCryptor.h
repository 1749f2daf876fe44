#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/crypto/bytes.h"

namespace Zavel::Common::AssetBundle::implement {

// The form of a bundle on the content server: AES-128-CBC with PKCS#7 over the
// gzip stream of the bundle file, one key and IV for every bundle (PBKDF2-HMAC-SHA1
// of the bundle password, 1,000 rounds). The content build enciphers with it, the
// save workers decipher with it. Keeps no shared state: safe on any thread.
class AssetBundleCryptor {
public:
    // A deciphered bundle that would unpack beyond this is refused rather than
    // filling memory; no bundle of the game comes near it.
    static constexpr std::size_t kMaxBundleFileBytes = std::size_t{512} << 20;

    // Throws engine::CryptoError for a length that is not a multiple of 16 or bad
    // padding, engine::CompressionError for a stream that is not gzip or too large.
    static engine::Bytes DecryptAndDecompression(engine::ByteView data);
    // The same for a downloaded file, piece by piece into `plain` in bounded memory, however
    // large the bundle. Throws as above, and std::runtime_error when the file cannot be read;
    // the bytes handed out are good only once it returns, since the padding comes last.
    static void DecryptAndDecompression(const std::filesystem::path& file,
                                        const std::function<void(engine::ByteView)>& plain);
    static engine::Bytes EncryptAndCompression(engine::ByteView data);

    // 32 lower-case hexadecimal digits.
    static std::string ToMD5String(engine::ByteView data);

    // Each "/"-separated segment of `path` (UTF-8) becomes 8 upper-case hex digits
    // of a CRC-like hash over the low bytes of its UTF-16 code units; empty
    // segments keep their separators. The hash spreads the tree, nothing more.
    static std::string ToHashPath(std::string_view path);
};

}  // namespace Zavel::Common::AssetBundle::implement
