/*
 * Checks how UTF-8 text divides into elements, each a base character together with the combining
 * marks that directly follow it. Split turns repeated TextElementLength calls into a list that the
 * table can compare, and the last test asks for single lengths at chosen offsets. Offsets and
 * lengths are counted in bytes.
 */
#include "engine/text/text_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
namespace {

// Needs TextElementLength to return at least 1 for each offset inside the text, since a length of
// zero would keep the loop from advancing. Empty text gives an empty list.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> elements;
    for (std::size_t offset = 0; offset < text.size();) {
        // substr stops at the end of the text, so the offset, which grows by the size of the piece
        // actually taken, cannot pass text.size().
        elements.emplace_back(text.substr(offset, TextElementLength(text, offset)));
        offset += elements.back().size();
    }
    return elements;
}

TEST(TextElements, SplitsIntoBasesWithTheirMarks) {
    struct Case {
        std::string label;
        std::string text;
        std::vector<std::string> elements;
    };
    // Elements are smaller than what a reader may see as one symbol: joined emoji, skin tones and
    // flags come apart. In the cut-off row the literal is split before "a" because a hex escape
    // swallows every hex digit after it, and "\x81a" would be one escape.
    const Case cases[] = {
        {"empty", "", {}},
        {"ascii", "ab\\", {"a", "b", "\\"}},
        {"kana with combining voiced mark", "\u304B\u3099\u304D", {"\u304B\u3099", "\u304D"}},
        {"kana with semi-voiced mark", "\u30CF\u309A", {"\u30CF\u309A"}},
        {"precomposed kana", "\u304C", {"\u304C"}},
        {"spacing voiced mark is a base", "\u304B\u309B", {"\u304B", "\u309B"}},
        {"acute accent", "e\u0301x", {"e\u0301", "x"}},
        {"several marks", "a\u0301\u0323\u20DD", {"a\u0301\u0323\u20DD"}},
        {"extended and supplement marks", "o\u1AB0\u1DC0\uFE20", {"o\u1AB0\u1DC0\uFE20"}},
        {"Devanagari virama", "\u0915\u094D\u0937", {"\u0915\u094D", "\u0937"}},
        {"ideograph variation", "\u845B\U000E0100", {"\u845B\U000E0100"}},
        {"emoji presentation selector", "\u2764\uFE0F", {"\u2764\uFE0F"}},
        {"astral character", "a\U0001F600b", {"a", "\U0001F600", "b"}},
        {"astral base takes marks", "\U0001D400\u0301", {"\U0001D400\u0301"}},
        {"backslash with a mark", "\\\u0301n", {"\\\u0301", "n"}},
        {"leading mark stands alone", "\u0301\u0302a", {"\u0301", "\u0302", "a"}},
        {"CR LF stays two", "a\r\nb", {"a", "\r", "\n", "b"}},
        {"control takes no mark", "\n\u0301", {"\n", "\u0301"}},
        {"format character takes no mark", "a\u200D\u0301", {"a", "\u200D", "\u0301"}},
        {"skin tone modifier", "\U0001F44D\U0001F3FD", {"\U0001F44D", "\U0001F3FD"}},
        {"ZWJ family",
         "\U0001F468\u200D\U0001F469\u200D\U0001F467",
         {"\U0001F468", "\u200D", "\U0001F469", "\u200D", "\U0001F467"}},
        {"flag", "\U0001F1EF\U0001F1F5", {"\U0001F1EF", "\U0001F1F5"}},
        {"invalid byte is a base", "\xFF\u0301\x80", {"\xFF\u0301", "\x80"}},
        {"cut-off sequence",
         "\xE3\x81"
         "a",
         {"\xE3\x81", "a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Split(c.text), c.elements);
    }
}

TEST(TextElements, LengthFromAnOffset) {
    // The bytes are "a" at 0, "b" at 1 with its two-byte accent at 2, and a four-byte emoji at 4,
    // which gives lengths of 1, 3 and 4.
    const std::string text = "ab\u0301\U0001F600";
    EXPECT_EQ(TextElementLength(text, 0), 1u);
    EXPECT_EQ(TextElementLength(text, 1), 3u);
    EXPECT_EQ(TextElementLength(text, 4), 4u);
}

}  // namespace
}  // namespace engine
