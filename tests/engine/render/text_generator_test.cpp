/*
 * Checks text layout from UTF-8 input to finished geometry: settings and a text go in, and lines,
 * characters and six vertices per character come out, with uvs into the font's glyph atlas. The
 * fixture loads the default font and roomy settings; a test then changes the settings it is about,
 * generates and compares. Expected sizes are measured from the loaded font rather than written as
 * pixels. Expected line starts are code point indices, in which line feeds and rich text tags
 * count too. Some tests follow the uvs back into the atlas to find the ink.
 */
#include "engine/render/text_generator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/render_error.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// Advance measures at this size, so its sums only match a layout whose settings.fontSize is still
// this value.
constexpr int kSize = 20;

class TextGeneratorTest : public ::testing::Test {
protected:
    void SetUp() override {
        try {
            // Without a usable default font the layout tests are skipped, not failed. A skip in
            // SetUp also keeps the test body from running, so no test dereferences a null font.
            font = Font::Load(Font::kDefaultResource);
        } catch (const RenderError& e) {
            GTEST_SKIP() << e.what();
        }
        settings.font = font;
        settings.fontSize = kSize;
        // Wide and high enough that the short texts here neither wrap nor get cut until a test
        // narrows the extents.
        settings.extents = {1000, 1000};
    }

    // The summed advances of a text: what a line of it needs.
    float Advance(std::string_view text) {
        float sum = 0;
        // Sums over code points, not bytes, so "あ" adds one advance although it takes three bytes
        // in UTF-8. No kerning is added between glyphs.
        for (char32_t c : Utf8ToCodePoints(text)) {
            sum += font->GetGlyph(c, kSize).advance;
        }
        return sum;
    }

    std::vector<int> LineStarts(const TextLayout& layout) {
        std::vector<int> starts;
        for (const TextLine& line : layout.lines) {
            starts.push_back(line.startCharIndex);
        }
        return starts;
    }

    // True when all six vertices share one position, which is how a character that draws nothing
    // appears in the layout. The comparison is exact, and the index must be below the layout's
    // character count.
    static bool IsPoint(const TextLayout& layout, int character) {
        // Character k owns vertices 6k to 6k + 5, so character 18 starts at vertex 108. This holds
        // only because characters without a glyph keep their six vertices as well.
        const Vertex* v = &layout.vertices[static_cast<std::size_t>(character) * 6];
        for (int i = 1; i < 6; ++i) {
            if (!(v[i].position == v[0].position)) {
                return false;
            }
        }
        return true;
    }

    std::shared_ptr<Font> font;
    TextSettings settings;
    TextGenerator generator;
};

TEST_F(TextGeneratorTest, EveryCharacterGetsSixVerticesLineFeedsIncluded) {
    // With wrapping off, new lines can come only from line feeds. A feed belongs to the line it
    // ends and opens another one even when nothing follows: "a\n" has lines at 0 and 2, while the
    // empty text has no line at all.
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    const struct {
        const char* text;
        // Counted in code points: the emoji is one character here, though it takes four bytes in
        // UTF-8 and two units in UTF-16, so that text has 8.
        int characters;
        std::vector<int> lineStarts;
    } kCases[] = {
        {"", 0, {}},
        {"A", 1, {0}},
        {"あいう", 3, {0}},
        {"ab\ncd", 5, {0, 3}},
        {"\n", 1, {0, 1}},
        {"a\n", 2, {0, 2}},
        {"\n\nx", 3, {0, 1, 2}},
        {"Zavelのパズル 123\n次のステージへ", 21, {0, 14}},
        {"絵文字😀も一文字", 8, {0}},
    };
    for (const auto& c : kCases) {
        const TextLayout& layout = generator.Generate(c.text, settings);
        EXPECT_EQ(layout.characterCount, c.characters) << c.text;
        EXPECT_EQ(layout.characters.size(), static_cast<std::size_t>(c.characters)) << c.text;
        EXPECT_EQ(layout.vertices.size(), static_cast<std::size_t>(c.characters) * 6) << c.text;
        EXPECT_EQ(layout.visibleCharacterCount, c.characters) << c.text;
        EXPECT_EQ(LineStarts(layout), c.lineStarts) << c.text;
        std::u32string codePoints = Utf8ToCodePoints(c.text);
        for (int i = 0; i < c.characters; ++i) {
            // Spaces and line feeds have no ink and must collapse to a point; any other character
            // in these texts must have a real quad.
            bool blank = codePoints[i] == U'\n' || codePoints[i] == U' ';
            EXPECT_EQ(IsPoint(layout, i), blank) << c.text << " character " << i;
        }
    }
}

TEST_F(TextGeneratorTest, WrapsGreedilyAtSpacesAndAroundCjk) {
    const struct {
        const char* text;
        // The width is given as a sample text and measured with the font. In the width of "Hello
        // wor" the word "world" does not fit, so the break goes back to just after the space, at
        // 6. "ようこそZavelへ" breaks at 4, before the Latin word, because letters inside such a word
        // are not split. Only a word wider than the whole line is cut, as the row of M is at 3, 6
        // and 9.
        std::string fits;  // what the width holds
        std::vector<int> lineStarts;
    } kCases[] = {
        {"Hello world", "Hello wor", {0, 6}},
        {"Hello world", "Hello world", {0}},
        {"あいうえお", "あいう", {0, 3}},
        {"あいうえおかきく", "あいう", {0, 3, 6}},
        {"ABCあいう", "ABCあ", {0, 4}},
        {"ようこそZavelへ", "ようこそZa", {0, 4}},
        {"スコア 12345点", "スコア 123", {0, 4}},
        {"MMMMMMMMMM", "MMM", {0, 3, 6, 9}},
        {"ab   ab", "ab", {0, 5}},  // spaces hang past the edge
        {"一行目\n二行目が長い", "二行目", {0, 4, 7}},
        {"x", "", {0}},  // a line keeps at least one character
    };
    for (const auto& c : kCases) {
        // The width is exactly the sample's advance, so a text that fills the line to the edge has
        // to fit: "Hello world" in its own width stays on one line.
        settings.extents = {Advance(c.fits), 1000};
        const TextLayout& layout = generator.Generate(c.text, settings);
        EXPECT_EQ(LineStarts(layout), c.lineStarts) << c.text << " in the width of " << c.fits;
    }
    // Room for a single character would give many lines when wrapping; horizontal overflow must
    // ignore the width and leave one.
    settings.extents = {Advance("あ"), 1000};
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    EXPECT_EQ(generator.Generate("あいうえお", settings).lines.size(), 1u);
}

// No line starts with a closing mark or a small kana, none ends with an opening bracket, and a
// paragraph does not end in a lone letter while the line before can give it one.
TEST_F(TextGeneratorTest, JapaneseBreaksKeepMarksAndTheLastLettersWithTheirWords) {
    const struct {
        const char* text;
        // "あいう。" fits three, but a break at 3 would start a line with the mark, so う goes down
        // with it and the break is at 2. Rules can add up: in "あい「うえ」" a break at 4 leaves one
        // letter and its bracket, a break at 3 ends the line with the opening bracket, and so 2 is
        // taken. In the text with a line feed the second paragraph starts at 5 and breaks eight
        // letters later, at 13.
        std::string fits;
        std::vector<int> lineStarts;
    } kCases[] = {
        {"あいう。", "あいう", {0, 2}},
        {"あいう、え", "あいう", {0, 2}},
        {"あいう」", "あいう", {0, 2}},
        {"あいうっ", "あいう", {0, 2}},
        {"あいうー", "あいう", {0, 2}},
        {"あい「うえ」", "あい「う", {0, 2}},
        {"ありがとうございます", "ありがとうございま", {0, 8}},
        {"ありがとうございます。", "ありがとうございます", {0, 8}},
        {"ください\nありがとうございます", "ありがとうございま", {0, 5, 13}},
        // A paragraph's last line of two letters is left as it is, and one of three lines
        // gives up a letter only from the line just before.
        {"あいうえお", "あいう", {0, 3}},
        {"あいうえおかき", "あいう", {0, 3, 5}},
        // Where no break is allowed, a line that does not fit still breaks.
        {"。。。。", "。。", {0, 2}},
    };
    for (const auto& c : kCases) {
        settings.extents = {Advance(c.fits), 1000};
        const TextLayout& layout = generator.Generate(c.text, settings);
        EXPECT_EQ(LineStarts(layout), c.lineStarts) << c.text << " in the width of " << c.fits;
    }
    // Without the rules the wrap is greedy.
    settings.japaneseLineBreaking = false;
    settings.extents = {Advance("あいう"), 1000};
    // The same text and width as the first case above, which broke at 2; now the closing mark
    // itself starts the second line, at 3.
    EXPECT_EQ(LineStarts(generator.Generate("あいう。", settings)), (std::vector<int>{0, 3}));
}

TEST_F(TextGeneratorTest, TruncationKeepsTheLinesThatFitInWhole) {
    const float lineHeight = font->LineHeight(kSize);
    // The text is four digits with line feeds between them, so n whole lines show 2n characters,
    // or 7 for all four. Lines up to the nth need (n - 1) × spacing + 1 line heights. At spacing
    // 0.5 a height of 2 holds three lines, hence 6 characters; at spacing 2 the second line would
    // need 3, so a height of 2.5 shows only the first line, 2 characters.
    const struct {
        float spacing;
        float height;
        VerticalOverflow overflow;
        int visibleCharacters;
    } kCases[] = {
        {1, lineHeight * 2.5f, VerticalOverflow::Truncate, 4},  // "1\n2\n"
        {1, lineHeight * 2, VerticalOverflow::Truncate, 4},
        {1, lineHeight * 4, VerticalOverflow::Truncate, 7},
        {1, lineHeight - 1, VerticalOverflow::Truncate, 0},
        {1, lineHeight - 1, VerticalOverflow::Overflow, 7},
        {0.5f, lineHeight * 2, VerticalOverflow::Truncate, 6},
        {2, lineHeight * 2.5f, VerticalOverflow::Truncate, 2},
    };
    for (const auto& c : kCases) {
        settings.lineSpacing = c.spacing;
        settings.extents = {500, c.height};
        settings.verticalOverflow = c.overflow;
        const TextLayout& layout = generator.Generate("1\n2\n3\n4", settings);
        // Truncation hides characters but does not remove them: lines and character count stay
        // complete, and only the visible count drops.
        EXPECT_EQ(layout.lines.size(), 4u);
        EXPECT_EQ(layout.characterCount, 7);
        EXPECT_EQ(layout.visibleCharacterCount, c.visibleCharacters)
            << "spacing " << c.spacing << " height " << c.height;
        // Digits sit at the even indices. The line feeds between them are points whether cut or
        // not, so they would prove nothing here.
        for (int i = 0; i < 7; i += 2) {  // the digits
            EXPECT_EQ(IsPoint(layout, i), i >= c.visibleCharacters) << i;
        }
    }
}

TEST_F(TextGeneratorTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    const float lineHeight = font->LineHeight(kSize);
    settings.lineSpacing = 1.5f;
    settings.extents = {Advance("あいう"), 10};  // truncation does not change the preferred size
    const TextLayout& layout = generator.Generate("あいうえお\nZavel  ", settings);
    // The width holds three kana, so the first paragraph wraps at 3. With its five letters and the
    // line feed, the second starts at 6.
    ASSERT_EQ(LineStarts(layout), (std::vector<int>{0, 3, 6}));
    // The preferred width is that of the widest paragraph before wrapping, so it is five kana
    // although the extents hold three.
    EXPECT_FLOAT_EQ(layout.preferredWidth, Advance("あいうえお"));
    // Line spacing scales the step from one line to the next, not the last line's own height:
    // three lines at 1.5 need 1.5 + 1.5 + 1 = 4 line heights.
    EXPECT_FLOAT_EQ(layout.preferredHeight, 2 * 1.5f * lineHeight + lineHeight);
    // A height of 10 is less than one line, so nothing is visible, yet the preferred height above
    // still counts all three lines.
    EXPECT_EQ(layout.visibleCharacterCount, 0);

    // Trailing spaces do not widen a line.
    EXPECT_FLOAT_EQ(generator.Generate("Zavel   ", settings).preferredWidth, Advance("Zavel"));
    // An empty text has no lines, so it asks for no height, not for that of one blank line.
    EXPECT_EQ(generator.Generate("", settings).preferredHeight, 0);
}

TEST_F(TextGeneratorTest, AlignsInTheRectangleAroundItsPivot) {
    const float lineHeight = font->LineHeight(kSize);
    const float width = Advance("ab");
    settings.extents = {200, 100};
    // A centred pivot puts the origin in the middle of the 200×100 rectangle, so x runs from -100
    // to 100 and y, which points up, from -50 to 50. Upper text therefore has its top at 50, and
    // lower text has it one line height above -50. The expected positions are rounded because
    // lines start on whole units.
    settings.pivot = {0.5f, 0.5f};
    const struct {
        TextAlignment alignment;
        float top, left;
    } kCases[] = {
        {TextAlignment::UpperLeft, 50, -100},
        {TextAlignment::UpperCenter, 50, std::round(-width / 2)},
        {TextAlignment::UpperRight, 50, std::round(100 - width)},
        {TextAlignment::MiddleLeft, std::round(lineHeight / 2), -100},
        {TextAlignment::MiddleCenter, std::round(lineHeight / 2), std::round(-width / 2)},
        {TextAlignment::LowerRight, std::round(-50 + lineHeight), std::round(100 - width)},
    };
    for (const auto& c : kCases) {
        settings.alignment = c.alignment;
        const TextLayout& layout = generator.Generate("ab", settings);
        EXPECT_FLOAT_EQ(layout.lines[0].top, c.top) << static_cast<int>(c.alignment);
        EXPECT_FLOAT_EQ(layout.characters[0].cursorPosition.x, c.left)
            << static_cast<int>(c.alignment);
        // Only the start of the line is rounded; the next cursor is that start plus the unrounded
        // advance of "a".
        EXPECT_FLOAT_EQ(layout.characters[1].cursorPosition.x,
                        c.left + font->GetGlyph(U'a', kSize).advance);
    }
    // A pivot at the lower-left puts the rectangle at the origin.
    settings.pivot = {0, 0};
    settings.alignment = TextAlignment::UpperLeft;
    const TextLayout& layout = generator.Generate("ab", settings);
    // The rectangle now spans 0 to 200 across and 0 to 100 up, so its upper-left corner is at (0,
    // 100).
    EXPECT_EQ(layout.lines[0].top, 100);
    EXPECT_EQ(layout.characters[0].cursorPosition, (Vec2{0, 100}));
}

TEST_F(TextGeneratorTest, GlyphQuadsSitInTheirCellAndSampleInk) {
    settings.color = {1, 0.5f, 0, 1};
    const TextLayout& layout = generator.Generate("Iあ", settings);
    const Texture& atlas = *layout.texture;
    for (int k = 0; k < 2; ++k) {
        const Vertex* v = &layout.vertices[static_cast<std::size_t>(k) * 6];
        const TextCharacter& cell = layout.characters[k];
        const TextLine& line = layout.lines[0];
        // Top-left and bottom-right corners.
        EXPECT_GE(v[0].position.x, cell.cursorPosition.x);
        // The quad covers the glyph's ink, not its cell, so it may be narrower than the advance
        // but must not reach into the next character.
        EXPECT_LE(v[3].position.x, cell.cursorPosition.x + cell.advance);
        EXPECT_LE(v[0].position.y, line.top);
        EXPECT_GE(v[3].position.y, line.top - line.height);
        EXPECT_LT(v[0].position.x, v[3].position.x);
        EXPECT_GT(v[0].position.y, v[3].position.y);
        EXPECT_EQ(v[0].color, settings.color);
        // The texel at the quad's centre is ink.
        float u = (v[0].uv.x + v[3].uv.x) / 2, w = (v[0].uv.y + v[3].uv.y) / 2;
        int tx = static_cast<int>(u * atlas.Width());
        // The uv's vertical axis starts at the bottom while pixel rows are stored from the top, so
        // the row is flipped. With an atlas 256 high, 0.25 gives 64 and then row 191.
        int row = atlas.Height() - 1 - static_cast<int>(w * atlas.Height());
        // A texel has four bytes, and the fourth is its alpha, where the glyph's coverage shows.
        EXPECT_GT(atlas.Pixels()[(static_cast<std::size_t>(row) * atlas.Width() + tx) * 4 + 3], 0)
            << k;
    }
    // Glyphs are cached: the same text again draws nothing new into the atlas.
    std::uint64_t version = layout.texture->Version();
    generator.Generate("Iあ", settings);
    EXPECT_EQ(generator.Layout().texture->Version(), version);
}

// The summed alpha of the atlas texels under character k's quad.
long InkUnder(const TextLayout& layout, int k) {
    const Texture& atlas = *layout.texture;
    const Vertex* v = &layout.vertices[static_cast<std::size_t>(k) * 6];
    // Rounded, not truncated: a uv times the width can come out just under a whole texel, such as
    // 12.9999, and truncating would move the edge one texel to the left.
    int x0 = static_cast<int>(std::lround(v[0].uv.x * atlas.Width()));
    int x1 = static_cast<int>(std::lround(v[3].uv.x * atlas.Width()));
    // Rows count from the top, so the uv is turned over first. The top corner has the larger uv
    // and so gives the smaller row, which keeps the loop below running downwards.
    int top = static_cast<int>(std::lround((1 - v[0].uv.y) * atlas.Height()));
    int bottom = static_cast<int>(std::lround((1 - v[3].uv.y) * atlas.Height()));
    long ink = 0;
    for (int row = top; row < bottom; ++row) {
        for (int x = x0; x < x1; ++x) {
            ink += atlas.Pixels()[(static_cast<std::size_t>(row) * atlas.Width() + x) * 4 + 3];
        }
    }
    return ink;
}

TEST_F(TextGeneratorTest, AFullAtlasGrowsAndThenStartsOverWithoutBreakingEarlierTexts) {
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    settings.verticalOverflow = VerticalOverflow::Overflow;
    // The largest glyphs fill the atlas in the fewest rounds.
    settings.fontSize = Font::kMaxSize;
    struct Kept {
        // Each entry holds its own layout and the ink measured right after generating, before
        // later rounds can change the atlas.
        TextLayout layout;
        std::vector<long> ink;
    };
    std::vector<Kept> kept;
    const std::uint64_t generation = font->AtlasGeneration();
    bool grew = false;
    // Ideographs at the largest size, four to a text, until the atlas has started over once
    // and one more text has been laid out in the fresh one.
    char32_t next = 0x5000;
    // Going on until the last text uses the current atlas matters because the text that triggers
    // the fresh start need not be the first one in it. The cap of 60 rounds, 240 ideographs, ends
    // the loop if the atlas never starts over, and the generation check after it then fails.
    for (int round = 0; round < 60 && (kept.empty() || font->AtlasGeneration() == generation ||
                                       kept.back().layout.texture != font->Atlas());
         ++round) {
        std::string text;
        for (int i = 0; i < 4; ++i) {
            AppendUtf8(text, next++);
        }
        int widthBefore = font->Atlas()->Width();
        Kept k{generator.Generate(text, settings), {}};
        // The flag stays set once a growth is seen, since a later round may find the atlas no
        // wider than before.
        grew = grew || font->Atlas()->Width() > widthBefore;
        for (int i = 0; i < k.layout.characterCount; ++i) {
            k.ink.push_back(InkUnder(k.layout, i));
            EXPECT_GT(k.ink.back(), 0) << text << " character " << i;
        }
        kept.push_back(std::move(k));
    }
    EXPECT_TRUE(grew);
    EXPECT_GT(font->AtlasGeneration(), generation);
    // Texts laid out before a growth or the fresh start still find their glyphs in their texture.
    for (const Kept& k : kept) {
        for (int i = 0; i < k.layout.characterCount; ++i) {
            // Resizing or clearing an old texture in place would put other texels under the old
            // uvs and change these sums. Equal sums mean that an earlier text can still be drawn
            // from the texture it was laid out with.
            EXPECT_EQ(InkUnder(k.layout, i), k.ink[i]) << i;
        }
    }
}

// The characters that are drawn: every one with an advance.
std::u32string Drawn(const TextLayout& layout, std::string_view text) {
    const std::u32string codePoints = Utf8ToCodePoints(text);
    std::u32string drawn;
    // Pairs characters with code points by index, so it must be given the same text the layout was
    // made from. A space has an advance and counts as drawn; a line feed does not.
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        if (layout.characters[i].advance > 0) {
            drawn += codePoints[i];
        }
    }
    return drawn;
}

TEST_F(TextGeneratorTest, RichTextTagsAreCharactersWithoutGlyphs) {
    settings.richText = true;
    const struct {
        const char* text;
        // A tag that is accepted vanishes from this string, and a refused one stays in it letter
        // by letter. In "<b><i>x</b></i>" the i pair matches and disappears, which leaves the b
        // tags on both sides as plain text. Colours of six and eight hex digits are taken, while
        // five digits are refused.
        const char32_t* drawn;
    } kCases[] = {
        {"a<b>b</b>c", U"abc"},
        {"<i>斜</i>体", U"斜体"},
        {"<color=#ff0000>赤</color>", U"赤"},
        {"<color=#FF000080>r</color>", U"r"},
        {"<color = red>r</color>", U"r"},
        {"<color=\"blue\">b</color>", U"b"},
        {"<size=40>L</size>s", U"Ls"},
        {"<b><i>x</i></b>", U"x"},
        {"<b>a\nb</b>", U"ab"},
        // Unknown, unclosed, unopened, misnested and badly valued tags are text.
        {"<u>x</u>", U"<u>x</u>"},
        {"<b>x", U"<b>x"},
        {"x</b>", U"x</b>"},
        {"<b><i>x</b></i>", U"<b>x</b>"},
        {"<color=#ff000>x</color>", U"<color=#ff000>x</color>"},
        {"<color=nocolour>x</color>", U"<color=nocolour>x</color>"},
        {"<color=>x</color>", U"<color=>x</color>"},
        {"<size=0>x</size>", U"<size=0>x</size>"},
        {"<size=600>x</size>", U"<size=600>x</size>"},
        {"<size=4a>x</size>", U"<size=4a>x</size>"},
        {"<color=#ff0000<b>x</b>", U"<color=#ff0000x"},
    };
    for (const auto& c : kCases) {
        const TextLayout& layout = generator.Generate(c.text, settings);
        // Stops the test if the counts differ, because Drawn indexes the characters by code point
        // and would read past the end.
        ASSERT_EQ(layout.characterCount, static_cast<int>(Utf8ToCodePoints(c.text).size()))
            << c.text;
        EXPECT_EQ(Drawn(layout, c.text), c.drawn) << c.text;
        for (int i = 0; i < layout.characterCount; ++i) {
            // Tags and line feeds both have no advance; neither may leave a visible quad behind.
            if (layout.characters[i].advance == 0) {
                EXPECT_TRUE(IsPoint(layout, i)) << c.text << " character " << i;
            }
        }
    }

    // Off, every tag is drawn as written.
    settings.richText = false;
    const TextLayout& plain = generator.Generate("a<b>b</b>c", settings);
    EXPECT_EQ(Drawn(plain, "a<b>b</b>c"), U"a<b>b</b>c");
}

TEST_F(TextGeneratorTest, RichTextRunsTakeTheirColourSizeAndStyle) {
    settings.richText = true;
    settings.color = {1, 1, 1, 1};
    const TextLayout& layout =
        generator.Generate("w<color=#00ff0080>g</color><size=40>L</size>x", settings);
    // Characters: w (0), <color=#00ff0080>, g (18), </color>, <size=40>, L (36), </size>, x (44).
    ASSERT_EQ(layout.characterCount, 45);
    // This flag tells a colour set by a tag from the one in the settings. It is off before the tag
    // and, at character 44, off again after the closing one.
    EXPECT_FALSE(layout.characters[0].colored);
    EXPECT_EQ(layout.vertices[0].color, (Color{1, 1, 1, 1}));
    EXPECT_TRUE(layout.characters[18].colored);
    EXPECT_NEAR(layout.vertices[18 * 6].color.g, 1, 1e-6);
    EXPECT_NEAR(layout.vertices[18 * 6].color.r, 0, 1e-6);
    // The tag's last two digits, 80 in hexadecimal, are 128 of 255, so alpha is about 0.502.
    EXPECT_NEAR(layout.vertices[18 * 6].color.a, 128 / 255.0f, 1e-6);
    EXPECT_FALSE(layout.characters[44].colored);

    // The larger run has the larger glyph and makes its line as high as its size's.
    const float plainHeight = font->GetGlyph(U'L', kSize).height;
    const Vertex* large = &layout.vertices[36 * 6];
    // Twice the font size gives a glyph about twice as high; asking for 1.5 times leaves room for
    // rounding to whole pixels.
    EXPECT_GT(large[0].position.y - large[2].position.y, plainHeight * 1.5f);
    ASSERT_EQ(layout.lines.size(), 1u);
    // The tallest run decides the line's height, even though smaller text stands before and after
    // it.
    EXPECT_EQ(layout.lines[0].height, font->LineHeight(40));
    EXPECT_EQ(layout.preferredHeight, font->LineHeight(40));
    // The pen moves past the tags by the visible characters only.
    EXPECT_FLOAT_EQ(layout.characters[18].cursorPosition.x - layout.characters[0].cursorPosition.x,
                    font->GetGlyph(U'w', kSize).advance);

    // A slanted glyph reaches further across than the upright one.
    const TextLayout& slanted = generator.Generate("<i>l</i>", settings);
    // The opening tag takes characters 0 to 2, so the letter is character 3.
    const Vertex* italic = &slanted.vertices[3 * 6];
    // The first two vertices are the ends of the top edge. Skewing alone would keep that edge's
    // length, so a longer one shows that the quad was widened to hold the slanted glyph.
    EXPECT_GT(italic[1].position.x - italic[0].position.x, font->GetGlyph(U'l', kSize).width);
}

TEST_F(TextGeneratorTest, RichTextWrapsAsItsVisibleText) {
    settings.richText = true;
    const float width = Advance("あいう");
    settings.extents = {width, 1000};
    // The tags add no width, and a line never ends inside one.
    const TextLayout& layout = generator.Generate("あ<b>いう</b>えお", settings);
    // The opening tag fills 1 to 3 and the closing one 6 to 9, so え is character 10. The closing
    // tag stays on the first line although that line is already full.
    EXPECT_EQ(LineStarts(layout), (std::vector<int>{0, 10}));
    const TextLayout& sized = generator.Generate("<size=40>あ</size>\nい", settings);
    ASSERT_EQ(sized.lines.size(), 2u);
    // The line feed comes after the closing tag, at the normal size, and still the larger glyph
    // sets the step down to the next line.
    EXPECT_EQ(sized.lines[0].top - sized.lines[1].top, font->LineHeight(40));
}

TEST_F(TextGeneratorTest, BadSettingsAreRefused) {
    // Each case copies the good settings and spoils one value, so a throw can only come from that
    // value.
    TextSettings noFont = settings;
    noFont.font = nullptr;
    EXPECT_THROW(generator.Generate("a", noFont), RenderError);
    // Sizes just outside both ends of the range; Font::kMaxSize itself is valid, as the atlas test
    // uses it.
    for (int size : {0, -3, Font::kMaxSize + 1}) {
        TextSettings s = settings;
        s.fontSize = size;
        EXPECT_THROW(generator.Generate("a", s), RenderError) << size;
    }
    TextSettings spacing = settings;
    spacing.lineSpacing = -1;
    EXPECT_THROW(generator.Generate("a", spacing), RenderError);
    TextSettings extents = settings;
    // NaN needs its own case because comparisons such as less than zero are false for it, so a
    // plain range check can let it pass.
    extents.extents = {NAN, 10};
    EXPECT_THROW(generator.Generate("a", extents), RenderError);
    // A resource name that no file was set for is refused as well.
    EXPECT_THROW(Font::Load("Fonts__Unknown"), RenderError);
}

TEST(Font, AMissingFontFileIsAClearError) {
    // This test does not use the fixture, so it runs even where the default font is missing.
    // Setting a path must not fail by itself; the error is expected from Load. A separate resource
    // name leaves the default font's entry alone.
    Font::SetFile("Fonts__Missing", "/no/such/font.ttc");
    try {
        Font::Load("Fonts__Missing");
        // Without this line the test would pass when nothing is thrown.
        FAIL() << "loaded a missing font";
    } catch (const RenderError& e) {
        // The message must name the path, so that whoever reads it knows which file to provide.
        EXPECT_NE(std::string(e.what()).find("/no/such/font.ttc"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace engine
