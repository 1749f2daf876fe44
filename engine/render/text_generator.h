#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"
#include "engine/render/rich_text.h"

namespace engine {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextSettings {
    std::shared_ptr<Font> font;
    int fontSize = 14;  // pixels per em
    Color color = Color::White();
    TextAlignment alignment = TextAlignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;   // times the font's line height, from one line's top to the next
    Vec2 extents;            // the rectangle's size
    Vec2 pivot{0.5f, 0.5f};  // where the origin of the output lies in the rectangle
    // Reads <b>, <i>, <color=…> and <size=…> (rich_text.h): the tags' characters are drawn as
    // nothing, the text between them in its style.
    bool richText = false;
    // The Japanese rules below; without them lines wrap greedily at every allowed place.
    bool japaneseLineBreaking = true;
};

struct TextLine {
    int startCharIndex = 0;
    float height = 0;  // the font's line height at the line's largest size
    float top = 0;
};

struct TextCharacter {
    Vec2 cursorPosition;  // the pen before the character, at its line's top
    float advance = 0;
    // Its vertices carry the colour of its markup, which takes the place of the text's own.
    bool colored = false;
};

// A laid-out text. Positions are in the rectangle's units, origin at its pivot, y up.
// A character is one code point; every character gets six vertices in text order (two
// triangles: top-left, top-right, bottom-right, bottom-right, bottom-left, top-left), so that
// vertices 6k and 6k + 3 are opposite corners of character k. Line feeds, blanks and
// characters on truncated lines get six vertices at one point, and so do the characters of rich-
// text tags, which count as characters all the same.
struct TextLayout {
    std::vector<TextLine> lines;  // every line, also those truncation hides
    std::vector<TextCharacter> characters;
    std::vector<Vertex> vertices;
    int characterCount = 0;
    // The characters of the lines that fit the rectangle's height: a prefix of the text.
    int visibleCharacterCount = 0;
    // The widest line when nothing wraps, and the height of every line as wrapped.
    float preferredWidth = 0;
    float preferredHeight = 0;
    // The font atlas the vertices' texture coordinates point into.
    TexturePtr texture;
};

// Lays out UTF-8 text for a rectangle, with rich-text markup when asked. Lines wrap greedily at
// spaces and between characters next to a CJK character, by the Japanese rules: no line starts
// with a closing mark or a small kana and none ends with an opening bracket, and a paragraph's
// last line gets at least two letters, taken from the line before it, when a break allows it. A
// word wider than the line breaks between characters. Spaces at the end of a wrapped line hang
// past its edge. Only line feeds break lines
// explicitly; no line breaks inside a tag. A line is as high as its largest size. A line is kept
// by truncation when it fits the height in whole.
// The generator reuses its buffers from one text to the next.
class TextGenerator {
public:
    // Throws RenderError without a font, with a size outside the font's range or with a
    // negative or non-finite spacing or extent.
    const TextLayout& Generate(std::string_view text, const TextSettings& settings);
    const TextLayout& Layout() const { return layout; }

private:
    void FetchGlyphs(Font& font);
    void BreakLines(const TextSettings& settings);
    // The break of `breaks` to wrap the line from `start` at: the last, or an earlier one that
    // leaves the paragraph's last line more than a lone letter.
    std::size_t KeepLastLettersTogether(int start, float limit) const;
    void MeasureLines(Font& font, const TextSettings& settings);

    TextLayout layout;
    std::u32string codePoints;
    std::vector<Glyph> glyphs;
    std::vector<RichTextStyle> styles;
    struct LineSpan {
        int start, end;  // characters [start, end), its line feed included
        float width;     // without trailing spaces
    };
    std::vector<LineSpan> spans;
    struct BreakPoint {
        int at;       // the first character of the next line
        float width;  // of the line broken here
    };
    std::vector<BreakPoint> breaks;  // the current line's, in order
    struct LineMetrics {
        float height, ascent;
        float offset;  // from the first line's top to this line's
    };
    std::vector<LineMetrics> metrics;
};

}  // namespace engine
