#pragma once

#include <cstddef>
#include <string_view>

namespace Zavel::Common::Json {

// The byte length of the text element that starts at pos (pos < text.size()):
// one code point of UTF-8 together with the combining marks that follow it.
// A byte that is not well-formed UTF-8 stands as a code point of its own.
std::size_t TextElementLength(std::string_view text, std::size_t pos);

// The code point at pos and its byte length; a byte that does not start a
// well-formed sequence gives U+FFFD and the length 1.
char32_t DecodeCodePoint(std::string_view text, std::size_t pos, std::size_t& length);

// Unicode general categories Mn, Mc and Me.
bool IsCombiningMark(char32_t c);

}  // namespace Zavel::Common::Json
