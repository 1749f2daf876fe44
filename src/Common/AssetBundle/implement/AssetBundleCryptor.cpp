#include "Common/AssetBundle/implement/AssetBundleCryptor.h"

#include <array>
#include <cstdint>
#include <stdexcept>

#include "Common/Utility/CipherSettings.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/aes_cbc_decrypt_stream.h"
#include "engine/crypto/digest.h"
#include "engine/crypto/gunzip_stream.h"
#include "engine/crypto/gzip.h"
#include "engine/crypto/hex.h"
#include "engine/crypto/pbkdf2.h"
#include "engine/storage/files.h"
#include "engine/text/utf.h"

namespace Zavel::Common::AssetBundle::implement {
namespace {

constexpr int kIterations = 1000;

struct BundleKey {
    engine::Bytes key;
    engine::Bytes iv;
};

// The password and salt are fixed for the run, so the 1,000-round derivation is
// done once rather than per bundle: it would otherwise cost as much as
// deciphering a small bundle.
const BundleKey& Key() {
    static const BundleKey key = [] {
        const engine::Bytes derived = engine::Pbkdf2HmacSha1(
            engine::BytesFromString(Utility::CipherSettings::BundlePassword()),
            engine::BytesFromString(Utility::CipherSettings::Salt()), kIterations,
            2 * engine::kAesBlockSize);
        const auto middle = derived.begin() + static_cast<std::ptrdiff_t>(engine::kAesBlockSize);
        return BundleKey{engine::Bytes(derived.begin(), middle),
                         engine::Bytes(middle, derived.end())};
    }();
    return key;
}

// Most-significant-bit-first CRC-32 table (polynomial 0x04C11DB7), used below with a
// right-shifting update: the pairing is the content server's, not standard CRC-32.
constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t value = n << 24;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 0x80000000u) != 0 ? (value << 1) ^ 0x04C11DB7u : value << 1;
        }
        table[n] = value;
    }
    return table;
}

constexpr std::array<std::uint32_t, 256> kTable = MakeTable();

void AppendSegmentHash(std::string& out, std::u16string_view segment) {
    std::uint32_t value = 0xFFFFFFFFu;
    for (const char16_t unit : segment) {
        value = kTable[(value ^ unit) & 0xFFu] ^ (value >> 8);
    }
    value = ~value;
    constexpr char kDigits[] = "0123456789ABCDEF";
    for (int shift = 28; shift >= 0; shift -= 4) {
        out.push_back(kDigits[(value >> shift) & 0xFu]);
    }
}

}  // namespace

engine::Bytes AssetBundleCryptor::DecryptAndDecompression(engine::ByteView data) {
    const BundleKey& key = Key();
    const engine::Bytes packed = engine::Aes128CbcDecrypt(data, key.key, key.iv);
    return engine::Gunzip(packed, kMaxBundleFileBytes);
}

void AssetBundleCryptor::DecryptAndDecompression(
    const std::filesystem::path& file, const std::function<void(engine::ByteView)>& plain) {
    const BundleKey& key = Key();
    engine::Aes128CbcDecryptStream cipher(key.key, key.iv);
    engine::GunzipStream packed(kMaxBundleFileBytes);
    engine::Bytes deciphered;
    const bool read = engine::ReadInPieces(file, [&](engine::ByteView piece) {
        cipher.Update(piece, deciphered);
        packed.Feed(deciphered, plain);
    });
    if (!read) {
        throw std::runtime_error("the download could not be read back");
    }
    // The padding is checked before the stream's end: a damaged last block is the cipher's
    // fault, as the whole-buffer form reports it.
    cipher.Finish(deciphered);
    packed.Feed(deciphered, plain);
    packed.Finish();
}

engine::Bytes AssetBundleCryptor::EncryptAndCompression(engine::ByteView data) {
    const BundleKey& key = Key();
    return engine::Aes128CbcEncrypt(engine::Gzip(data), key.key, key.iv);
}

std::string AssetBundleCryptor::ToMD5String(engine::ByteView data) {
    return engine::ToHex(engine::Md5(data));
}

std::string AssetBundleCryptor::ToHashPath(std::string_view path) {
    const std::u16string units = engine::Utf8ToUtf16(path);
    const std::u16string_view text(units);
    std::string out;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(u'/', start);
        const std::u16string_view segment = text.substr(
            start, end == std::u16string_view::npos ? std::u16string_view::npos : end - start);
        if (!segment.empty()) {
            AppendSegmentHash(out, segment);
        }
        if (end == std::u16string_view::npos) {
            return out;
        }
        out.push_back('/');
        start = end + 1;
    }
}

}  // namespace Zavel::Common::AssetBundle::implement
