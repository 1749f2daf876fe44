#include "engine/text/case.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

TEST(Case, LowerInvariant) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"", ""},
        {"ABC xyz 019_-/", "abc xyz 019_-/"},
        {"AssetBundle/Common/UIScrollView/UITextures/Scrollbar",
         "assetbundle/common/uiscrollview/uitextures/scrollbar"},
        {"@[`{", "@[`{"},                                          // neighbours of A–Z and a–z
        {"\uFF21\uFF22\uFF3A\uFF41", "\uFF41\uFF42\uFF5A\uFF41"},  // full-width Ａ Ｂ Ｚ ａ
        {"\uFF20\uFF3B", "\uFF20\uFF3B"},                          // full-width ＠ and ［
        {"\u00C0\u00C9\u00D6\u00D8\u00DE", "\u00E0\u00E9\u00F6\u00F8\u00FE"},  // À É Ö Ø Þ
        {"\u00D7\u00DF\u00FF", "\u00D7\u00DF\u00FF"},                          // ×, ß and ÿ stay
        {"\u0391\u0392\u03A3\u03A9\u03AA\u03AB", "\u03B1\u03B2\u03C3\u03C9\u03CA\u03CB"},
        {"\u0386\u0388\u0389\u038A\u038C\u038E\u038F",
         "\u03AC\u03AD\u03AE\u03AF\u03CC\u03CD\u03CE"},  // Greek with tonos
        {"\u03A2", "\u03A2"},                            // unassigned
        {"\u0410\u0411\u042F", "\u0430\u0431\u044F"},    // А Б Я
        {"\u0400\u0401\u040F", "\u0450\u0451\u045F"},    // Ѐ Ё Џ
        {"\u0178\u0130\u0100", "\u0178\u0130\u0100"},    // outside the mapped blocks: Ÿ İ Ā
        {"かなカナ漢字ｶﾅ", "かなカナ漢字ｶﾅ"},
        {"\U0001F600A", "\U0001F600a"},
        {"A\xFF"
         "B",
         "a\uFFFDb"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ToLowerInvariant(c.text), c.expected);
    }
}

}  // namespace
}  // namespace engine
