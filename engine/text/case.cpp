/*
 * Lower-cases UTF-8 text by decoding one code point at a time, shifting it by the fixed distance
 * its range calls for and encoding the result again. The ranges are built in, so the locale plays
 * no part.
 */
#include "engine/text/case.h"

#include "engine/text/utf.h"

namespace engine {
namespace {

bool InRange(char32_t c, char32_t first, char32_t last) {
    return c >= first && c <= last;
}

char32_t LowerCodePoint(char32_t c) {
    if (InRange(c, U'A', U'Z') || InRange(c, 0xFF21, 0xFF3A) ||
        (InRange(c, 0x00C0, 0x00DE) && c != 0x00D7) ||  // Latin-1, skipping ×
        (InRange(c, 0x0391, 0x03AB) && c != 0x03A2) ||  // Greek Α–Ϋ; 03A2 is unassigned
        InRange(c, 0x0410, 0x042F)) {                   // Cyrillic А–Я
        return c + 0x20;
    }
    if (InRange(c, 0x0400, 0x040F)) {  // Cyrillic Ѐ–Џ
        // Ѐ at 0400 becomes ѐ at 0450.
        return c + 0x50;
    }
    switch (c) {  // Greek capitals with tonos
        case 0x0386:
            return 0x03AC;
        case 0x0388:
        case 0x0389:
        case 0x038A:
            return c + 0x25;
        case 0x038C:
            return 0x03CC;
        case 0x038E:
        case 0x038F:
            return c + 0x3F;
        default:
            return c;
    }
}

}  // namespace

std::string ToLowerInvariant(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const auto [codePoint, length] = DecodeUtf8(utf8, offset);
        AppendUtf8(out, LowerCodePoint(codePoint));
        // The loop ends only if the decoder reports at least one byte, for malformed input as
        // well.
        offset += length;
    }
    return out;
}

}  // namespace engine
