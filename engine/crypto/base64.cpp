#include "engine/crypto/base64.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/crypto/crypto_error.h"

namespace engine {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The two characters of every 12 bits: half the lookups and stores of one at a time, on the
// tens of kilobytes of an answer.
constexpr std::array<char, 2 * 4096> MakePairTable() {
    std::array<char, 2 * 4096> table{};
    for (std::size_t i = 0; i < 4096; ++i) {
        table[2 * i] = kAlphabet[i >> 6];
        table[2 * i + 1] = kAlphabet[i & 63];
    }
    return table;
}

constexpr std::array<char, 2 * 4096> kPairs = MakePairTable();

constexpr std::int8_t kInvalid = -1;
constexpr std::int8_t kSpace = -2;
constexpr std::int8_t kPad = -3;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    table.fill(kInvalid);
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    for (unsigned char c : {' ', '\t', '\r', '\n'}) {
        table[c] = kSpace;
    }
    table['='] = kPad;
    return table;
}

constexpr std::array<std::int8_t, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string Base64Encode(ByteView bytes) {
    // Written through a pointer into room made once: appending a character at a time checked
    // the capacity four times a group.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    char* out = text.data();
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        std::memcpy(out, &kPairs[2 * (group >> 12)], 2);
        std::memcpy(out + 2, &kPairs[2 * (group & 4095)], 2);
        out += 4;
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        *out++ = kAlphabet[(group >> 18) & 63];
        *out++ = kAlphabet[(group >> 12) & 63];
        *out++ = rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    return text;
}

Bytes Base64Decode(std::string_view text) {
    // At most three bytes for every four characters; trimmed to what was written at the end.
    Bytes bytes(text.size() / 4 * 3 + 3);
    std::uint8_t* out = bytes.data();
    std::uint32_t group = 0;
    int digits = 0;   // alphabet characters in the current group of four
    int padding = 0;  // '=' seen; only more '=' and whitespace may follow
    for (char c : text) {
        const std::int8_t value = kDecode[static_cast<unsigned char>(c)];
        if (value == kSpace) {
            continue;
        }
        if (value == kInvalid) {
            throw CryptoError("Base64: invalid character");
        }
        if (value == kPad) {
            // "xx==" and "xxx=" are the only padded groups.
            if (digits + padding < 2 || digits + padding == 4) {
                throw CryptoError("Base64: misplaced padding");
            }
            ++padding;
            continue;
        }
        if (padding > 0) {
            throw CryptoError("Base64: data after padding");
        }
        group = (group << 6) | static_cast<std::uint32_t>(value);
        if (++digits == 4) {
            *out++ = static_cast<std::uint8_t>(group >> 16);
            *out++ = static_cast<std::uint8_t>(group >> 8);
            *out++ = static_cast<std::uint8_t>(group);
            group = 0;
            digits = 0;
        }
    }
    if (digits + padding != 0 && digits + padding != 4) {
        throw CryptoError("Base64: length is not a multiple of four");
    }
    // Bits of the last digit below the final byte are ignored, as common decoders do.
    if (digits == 3) {
        *out++ = static_cast<std::uint8_t>(group >> 10);
        *out++ = static_cast<std::uint8_t>(group >> 2);
    } else if (digits == 2) {
        *out++ = static_cast<std::uint8_t>(group >> 4);
    }
    bytes.resize(static_cast<std::size_t>(out - bytes.data()));
    return bytes;
}

}  // namespace engine
