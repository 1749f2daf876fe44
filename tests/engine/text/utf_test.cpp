/*
 * Checks the conversions between UTF-8, UTF-16 and code points, and the two functions that measure
 * and cut UTF-8 text in UTF-16 units. Malformed input is not an error: it reads as U+FFFD, and the
 * tables fix how many replacements each bad sequence produces. That number also matters for
 * measuring and cutting, because a replacement counts as one unit.
 */
#include "engine/text/utf.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Utf, ValidTextRoundTripsThroughUtf16) {
    struct Case {
        std::string utf8;
        std::u16string utf16;
    };
    const Case cases[] = {
        {"", u""},
        {"abc", u"abc"},
        {"\x7F", u"\x7F"},
        {"\u00E9\u07FF", u"\u00E9\u07FF"},              // two-byte forms
        {"\u0800\u304B\uFFFF", u"\u0800\u304B\uFFFF"},  // three-byte forms
        {"\U0001F600", u"\xD83D\xDE00"},                // astral: a surrogate pair
        {"a\U00010000b\U0010FFFF",
         u"a\xD800\xDC00"
         u"b\xDBFF\xDFFF"},
        {"ニックネーム\U0001F3FB", u"ニックネーム\xD83C\xDFFB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), c.utf16);
        // The way back restores the same bytes only because the table holds valid text; malformed
        // bytes would return as U+FFFD.
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf, InvalidUtf8ReadsAsReplacementCharacters) {
    struct Case {
        std::string bytes;
        std::u32string codePoints;
    };
    // A truncated sequence that began correctly gives one replacement for all its bytes, so E3 81
    // yields one. Where the second byte cannot follow the first, as in ED A0 80, each byte is
    // replaced separately.
    const Case cases[] = {
        {"\x80", U"\uFFFD"},  // stray continuation byte
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                            // byte never used in UTF-8
        {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong '/'
        {"\xE0\x80\x80", U"\uFFFD\uFFFD\uFFFD"},  // overlong NUL
        {"\xE3\x81"
         "a",
         U"\uFFFDa"},                                       // cut-off sequence before ASCII
        {"\xF0\x9F\x98", U"\uFFFD"},                        // cut off at the end: one replacement
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
        {"\xC3", U"\uFFFD"},
    };
    for (const auto& c : cases) {
        // PrintToString escapes unprintable bytes, which keeps the trace readable for malformed
        // input.
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        EXPECT_EQ(Utf8ToCodePoints(c.bytes), c.codePoints);
        // The expected text is encoded from the code points, so the route through UTF-16 has to
        // yield the same replacements as direct decoding.
        std::string expected;
        for (char32_t codePoint : c.codePoints) {
            AppendUtf8(expected, codePoint);
        }
        EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(c.bytes)), expected);
    }
}

TEST(Utf, LoneSurrogatesInUtf16BecomeReplacementCharacters) {
    struct Case {
        std::u16string utf16;
        std::string utf8;
    };
    // In the third row the first D83D is alone. Replacing it must not consume the second D83D,
    // which forms a valid pair with DE00.
    const Case cases[] = {
        {u"\xD800", "\uFFFD"},
        {u"\xDC00"
         u"a",
         "\uFFFDa"},
        {u"\xD83D\xD83D\xDE00", "\uFFFD\U0001F600"},  // a high surrogate followed by a pair
        {u"a\xD83D", "a\uFFFD"},                      // cut at the end
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf16ToUtf8(c.utf16), c.utf8);
    }
}

TEST(Utf, AppendUtf8ReplacesValuesThatAreNotCharacters) {
    // The first and last surrogate, and the first value beyond U+10FFFF.
    for (char32_t bad : {char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}}) {
        std::string out;
        AppendUtf8(out, bad);
        EXPECT_EQ(out, "\uFFFD");
    }
}

TEST(Utf, Utf16LengthCountsCodeUnits) {
    struct Case {
        std::string text;
        std::size_t units;
    };
    // The joined emoji row counts 1 for "a", 2 for each astral character and 1 for the joiner
    // between them, 6 in all.
    const Case cases[] = {
        {"", 0},
        {"abc", 3},
        {"かなカナ漢字", 6},
        {"ニックネームを十二文字まで", 13},
        {"\U0001F600", 2},
        {"a\U0001F468\u200D\U0001F469", 6},
        {"e\u0301", 2},
        {"\xFF\xFE", 2},  // each invalid byte is one U+FFFD
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Utf16Length(c.text), c.units);
    }
}

TEST(Utf, CutKeepsWholeCharacters) {
    struct Case {
        std::string text;
        std::size_t maxUnits;
        std::string expected;
    };
    // The limit is an upper bound, so the result can be shorter: with 2 units, "a" takes one and
    // the emoji needs two, which leaves only "a".
    const Case cases[] = {
        {"abc", 0, ""},
        {"abc", 2, "ab"},
        {"abc", 3, "abc"},
        {"abc", 10, "abc"},
        {"かなカナ", 3, "かなカ"},
        {"a\U0001F600b", 1, "a"},
        {"a\U0001F600b", 2, "a"},  // the pair does not fit half-way
        {"a\U0001F600b", 3, "a\U0001F600"},
        {"a\U0001F600b", 4, "a\U0001F600b"},
        {"e\u0301x", 1, "e"},  // counts units, not text elements
        {"", 5, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text + " / " + std::to_string(c.maxUnits));
        EXPECT_EQ(CutToUtf16Length(c.text, c.maxUnits), c.expected);
    }
}

TEST(Utf, CutNeverSplitsAnInvalidSequence) {
    const std::string text =
        "a\xE3\x81"
        "b";  // "a", one U+FFFD over two bytes, "b"
    EXPECT_EQ(CutToUtf16Length(text, 1), "a");
    // The cut keeps the original bytes and does not write the replacement character into the
    // result. Two units therefore cover three bytes here.
    EXPECT_EQ(CutToUtf16Length(text, 2), "a\xE3\x81");
}

}  // namespace
}  // namespace engine
