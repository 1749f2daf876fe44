#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// One code point read from UTF-8. An invalid or cut-off sequence reads as
// U+FFFD over its longest valid-looking start (at least one byte), so every
// byte is consumed exactly once.
struct Utf8CodePoint {
    char32_t codePoint;
    std::size_t length;
};

// Reads the code point at `offset`, which must be below text.size().
Utf8CodePoint DecodeUtf8(std::string_view text, std::size_t offset);

// Appends the UTF-8 bytes of a code point; a surrogate or a value past
// U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);

std::u16string Utf8ToUtf16(std::string_view utf8);
// Lone surrogates become U+FFFD.
std::string Utf16ToUtf8(std::u16string_view utf16);
std::u32string Utf8ToCodePoints(std::string_view utf8);
// The same into `out`, whose room is kept: a caller that decodes every frame allocates nothing.
void Utf8ToCodePoints(std::string_view utf8, std::u32string& out);

// Length in UTF-16 code units, the unit in which the game's length limits count.
std::size_t Utf16Length(std::string_view utf8);

// The longest prefix of at most `maxUnits` UTF-16 units that ends on a code
// point boundary; a character that needs a surrogate pair is dropped whole
// rather than split. Invalid bytes count as the U+FFFD they read as.
std::string_view CutToUtf16Length(std::string_view utf8, std::size_t maxUnits);

}  // namespace engine
