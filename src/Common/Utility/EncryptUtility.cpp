#include "Common/Utility/EncryptUtility.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <string>

#include "Common/Utility/CipherSettings.h"
#include "engine/core/log.h"
#include "engine/crypto/aes_cbc.h"
#include "engine/crypto/base64.h"
#include "engine/crypto/crypto_error.h"
#include "engine/crypto/pbkdf2.h"

namespace Zavel::Common::Utility {
namespace {

constexpr int kIterations = 1000;
constexpr int kKeyBits = 128;
constexpr int kBlockBits = 128;

// PBKDF2 with 1,000 rounds costs about a millisecond, and every saved-preferences read and
// write derives from the same few passwords, so each derivation is kept for the run.
engine::Bytes Derived(std::string_view password, std::size_t bytes) {
    static std::mutex mutex;
    static std::map<std::string, engine::Bytes> cache;
    const std::string salt = CipherSettings::Salt();
    std::string id = std::to_string(bytes) + '\n' + salt + '\n';
    id.append(password);
    std::lock_guard lock(mutex);
    if (const auto found = cache.find(id); found != cache.end()) {
        return found->second;
    }
    // Only a handful of passwords exist; a caller deriving from many must not grow this.
    constexpr std::size_t kMaxKept = 16;
    if (cache.size() >= kMaxKept) {
        cache.clear();
    }
    engine::Bytes derived = engine::Pbkdf2HmacSha1(
        engine::BytesFromString(password), engine::BytesFromString(salt), kIterations, bytes);
    cache.emplace(std::move(id), derived);
    return derived;
}

std::string Replaced(std::string text, char from, char to) {
    std::replace(text.begin(), text.end(), from, to);
    return text;
}

}  // namespace

void EncryptUtility::GenerateKeyFromPassword(std::string_view password, int keySize,
                                             engine::Bytes& key, int blockSize, engine::Bytes& iv) {
    const std::size_t keyBytes = static_cast<std::size_t>(keySize / 8);
    const std::size_t ivBytes = static_cast<std::size_t>(blockSize / 8);
    const engine::Bytes derived = Derived(password, keyBytes + ivBytes);
    key.assign(derived.begin(), derived.begin() + static_cast<std::ptrdiff_t>(keyBytes));
    iv.assign(derived.begin() + static_cast<std::ptrdiff_t>(keyBytes), derived.end());
}

engine::Bytes EncryptUtility::EncryptBytes(engine::ByteView srcBytes, std::string_view password,
                                           bool isRandomIV) {
    engine::Bytes key;
    engine::Bytes iv;
    GenerateKeyFromPassword(password, kKeyBits, key, kBlockBits, iv);
    if (!isRandomIV) {
        return engine::Aes128CbcEncrypt(srcBytes, key, iv);
    }
    return engine::Aes128CbcEncryptWithFreshIv(srcBytes, key);
}

engine::Bytes EncryptUtility::DecryptBytes(bool& isDecrypt, engine::ByteView encBytes,
                                           std::string_view password, bool isRandomIV) {
    isDecrypt = false;
    engine::Bytes key;
    engine::Bytes iv;
    GenerateKeyFromPassword(password, kKeyBits, key, kBlockBits, iv);
    engine::ByteView cipher = encBytes;
    if (isRandomIV && encBytes.size() > engine::kAesBlockSize) {
        iv.assign(encBytes.begin(), encBytes.begin() + engine::kAesBlockSize);
        cipher = encBytes.subspan(engine::kAesBlockSize);
    }
    try {
        engine::Bytes plain = engine::Aes128CbcDecrypt(cipher, key, iv);
        isDecrypt = true;
        return plain;
    } catch (const engine::CryptoError& e) {
        engine::Log::Warning(e.what());
        return {};
    }
}

std::string EncryptUtility::EncryptString(std::string_view sourceString, std::string_view password,
                                          bool isRandomIV) {
    return engine::Base64Encode(
        EncryptBytes(engine::BytesFromString(sourceString), password, isRandomIV));
}

std::string EncryptUtility::DecryptString(bool& isDecrypt, std::string_view sourceString,
                                          std::string_view password, bool isRandomIV) {
    const engine::Bytes encBytes = engine::Base64Decode(sourceString);
    return engine::StringFromBytes(DecryptBytes(isDecrypt, encBytes, password, isRandomIV));
}

std::string EncryptUtility::EncryptFileName(std::string_view sourceString,
                                            std::string_view password, bool isRandomIV) {
    return Replaced(Replaced(EncryptString(sourceString, password, isRandomIV), '/', '_'), '+',
                    '-');
}

std::string EncryptUtility::DecryptFileName(bool& isDecrypt, std::string_view sourceString,
                                            std::string_view password, bool isRandomIV) {
    const std::string base64 = Replaced(Replaced(std::string(sourceString), '_', '/'), '-', '+');
    return DecryptString(isDecrypt, base64, password, isRandomIV);
}

}  // namespace Zavel::Common::Utility
