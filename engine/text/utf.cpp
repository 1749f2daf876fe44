/*
 * Converts between UTF-8, UTF-16 and code points, and measures or cuts UTF-8 text in UTF-16 units.
 * Reading UTF-8 goes through DecodeUtf8, whose length is at least one, so the loops that step by
 * it reach the end on malformed input too. Writing UTF-8 goes through AppendUtf8. What can't be
 * represented turns into U+FFFD on the way instead of being reported as an error.
 */
#include "engine/text/utf.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

std::size_t Utf16Units(char32_t codePoint) {
    return codePoint >= 0x10000 ? 2 : 1;
}

}  // namespace

// The lead byte gives the number of continuation bytes and the top bits of the value; each
// continuation byte then adds six bits. E2 82 AC starts as 0x2, becomes 0x82 and ends as 0x20AC.
Utf8CodePoint DecodeUtf8(std::string_view text, std::size_t offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        return {lead, 1};
    }
    std::size_t continuationCount;
    char32_t codePoint;
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        continuationCount = 1;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        continuationCount = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        continuationCount = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        // Stray continuation bytes (80 to BF), the leads C0 and C1, which could only start
        // overlong forms, and F5 upwards end here.
        return {kReplacementCharacter, 1};
    }
    std::size_t length = 1;
    for (std::size_t i = 0; i < continuationCount; ++i) {
        if (offset + length >= text.size()) {
            return {kReplacementCharacter, length};
        }
        const auto byte = static_cast<unsigned char>(text[offset + length]);
        const bool valid =
            i == 0 ? IsContinuation(byte, secondLow, secondHigh) : IsContinuation(byte);
        // The offending byte is not counted, so the next call starts at it: E2 82 41 reads as
        // U+FFFD over two bytes, followed by "A".
        if (!valid) {
            return {kReplacementCharacter, length};
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++length;
    }
    return {codePoint, length};
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    // The replacement has to come before the length is chosen, because U+FFFD itself takes the
    // three-byte branch.
    if ((codePoint >= 0xD800 && codePoint <= 0xDFFF) || codePoint > 0x10FFFF) {
        codePoint = kReplacementCharacter;
    }
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // One unit per byte is enough room: the longest sequence, four bytes, gives two units.
    out.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const auto [codePoint, length] = DecodeUtf8(utf8, offset);
        offset += length;
        if (codePoint >= 0x10000) {
            // U+1F600 leaves 0xF600: the upper ten bits, 0x3D, give D83D and the lower ten, 0x200,
            // give DE00.
            const char32_t bits = codePoint - 0x10000;
            out += static_cast<char16_t>(0xD800 + (bits >> 10));
            out += static_cast<char16_t>(0xDC00 + (bits & 0x3FF));
        } else {
            out += static_cast<char16_t>(codePoint);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // A starting size rather than a bound, since one unit can take up to three bytes.
    out.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        const char16_t unit = utf16[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        // The length is tested before the next unit is read, so a high surrogate at the end of the
        // text counts as a lone one.
        if (high && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((char32_t{unit} - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
            // The low half has been used up together with the high one.
            ++i;
        } else {
            AppendUtf8(out, unit);  // a lone surrogate comes out as U+FFFD
        }
    }
    return out;
}

std::u32string Utf8ToCodePoints(std::string_view utf8) {
    std::u32string out;
    Utf8ToCodePoints(utf8, out);
    return out;
}

void Utf8ToCodePoints(std::string_view utf8, std::u32string& out) {
    out.clear();
    out.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const auto [codePoint, length] = DecodeUtf8(utf8, offset);
        out += codePoint;
        offset += length;
    }
}

// Equals the size of Utf8ToUtf16's result, without building the string.
std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < utf8.size();) {
        const auto [codePoint, length] = DecodeUtf8(utf8, offset);
        units += Utf16Units(codePoint);
        offset += length;
    }
    return units;
}

// The result is a view into `utf8`. It may part a base character from its combining marks, since
// the cut looks at code points and not at text elements.
std::string_view CutToUtf16Length(std::string_view utf8, std::size_t maxUnits) {
    std::size_t units = 0;
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const auto [codePoint, length] = DecodeUtf8(utf8, offset);
        units += Utf16Units(codePoint);
        // The offset moves on after this test, so the character that went over is left out. With a
        // limit of 2, "a" followed by U+1F600 counts 1, then 3, and the result is "a".
        if (units > maxUnits) {
            break;
        }
        offset += length;
    }
    return utf8.substr(0, offset);
}

}  // namespace engine
