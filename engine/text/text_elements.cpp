/*
 * Measures one text element by decoding its base character and then stepping over the combining
 * marks behind it. A base that takes no marks ends the element at once.
 */
#include "engine/text/text_elements.h"

#include "engine/text/unicode_categories.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

bool IsControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint < 0xA0);
}

bool TakesMarks(char32_t base) {
    return !IsControl(base) && !IsFormatCharacter(base) && !IsCombiningMark(base);
}

}  // namespace

std::size_t TextElementLength(std::string_view text, std::size_t offset) {
    const Utf8CodePoint base = DecodeUtf8(text, offset);
    if (!TakesMarks(base.codePoint)) {
        return base.length;
    }
    std::size_t end = offset + base.length;
    // Decoding consumes at least one byte, so the loop ends. An "e" followed by U+0301 (two bytes)
    // gives 3.
    while (end < text.size()) {
        const Utf8CodePoint next = DecodeUtf8(text, end);
        if (!IsCombiningMark(next.codePoint)) {
            break;
        }
        end += next.length;
    }
    return end - offset;
}

}  // namespace engine
