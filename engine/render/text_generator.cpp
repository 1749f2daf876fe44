#include "engine/render/text_generator.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/render_error.h"
#include "engine/text/utf.h"

namespace engine {
namespace {

// Widths are sums of whole-pixel advances; the slack absorbs rounding in the caller's extents.
constexpr float kFitSlack = 0.01f;

bool IsSpace(char32_t c) {
    return c == U' ';
}
bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// Scripts written without spaces between words: a line may break on either side of them.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) ||  // radicals, kana, CJK symbols, ideographs
           (c >= 0xF900 && c <= 0xFAFF) ||  // compatibility ideographs
           (c >= 0xFE30 && c <= 0xFE4F) ||  // compatibility forms
           (c >= 0xFF00 && c <= 0xFFEF) ||  // full- and half-width forms
           (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographs
}

bool IsIn(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Closing brackets and punctuation: they end what they follow.
constexpr std::u32string_view kClosing =
    U"、。，．・：；？！）］｝」』】〕〉》〙〗〟’”｠»…‥,.!?:;)]}｡｣､･";
// Small kana, the prolonged sound mark and the iteration marks: parts of the word before them.
constexpr std::u32string_view kSmall =
    U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーゝゞヽヾ々ｧ"
    U"ｨｩｪｫｬｭｮｯｰ";
// Opening brackets: they begin what follows.
constexpr std::u32string_view kOpening = U"（［｛「『【〔〈《〘〖〝‘“｟«([{｢";

// The usual Japanese line-breaking rules: no line starts with a closing mark or a small kana,
// none ends with an opening bracket.
bool CanBreakBefore(char32_t before, char32_t c, bool japanese) {
    if (IsSpace(c) || c == U'\n') {
        return false;
    }
    if (japanese && (IsIn(kClosing, c) || IsIn(kSmall, c) || IsIn(kOpening, before))) {
        return false;
    }
    return IsSpace(before) || IsCjk(before) || IsCjk(c);
}

// A character that makes a line of the paragraph's end worth having on its own: not a blank
// and not a closing mark.
bool IsLetter(char32_t c) {
    return !IsSpace(c) && !IsControl(c) && !IsIn(kClosing, c);
}

// The paragraph's last line holds at least this many letters when the breaks allow it.
constexpr int kLettersKeptTogether = 2;

int Column(TextAlignment a) {
    return static_cast<int>(a) % 3;
}
int Row(TextAlignment a) {
    return static_cast<int>(a) / 3;
}

}  // namespace

void TextGenerator::FetchGlyphs(Font& font) {
    glyphs.clear();
    glyphs.reserve(codePoints.size());
    for (std::size_t i = 0; i < codePoints.size(); ++i) {
        const char32_t c = codePoints[i];
        const RichTextStyle& style = styles[i];
        glyphs.push_back(IsControl(c) || style.tag ? Glyph{}
                                                   : font.GetGlyph(c, style.size, style.fontStyle));
    }
}

void TextGenerator::BreakLines(const TextSettings& settings) {
    spans.clear();
    const int count = static_cast<int>(codePoints.size());
    const bool wrap = settings.horizontalOverflow == HorizontalOverflow::Wrap;
    const bool japanese = settings.japaneseLineBreaking;
    const float limit = settings.extents.x + kFitSlack;
    int start = 0;
    while (true) {
        float x = 0, width = 0;
        int end = -1;
        breaks.clear();
        // The line's last character outside tags, once it has one.
        bool hasText = false;
        char32_t last = 0;
        int j = start;
        while (j < count) {
            char32_t c = codePoints[j];
            if (c == U'\n') {
                end = j + 1;
                break;
            }
            // A line keeps at least one character, spaces hang instead of wrapping, and a tag
            // stays with the text before it.
            const bool tag = styles[j].tag;
            if (wrap && hasText && !tag && !IsSpace(c) && x + glyphs[j].advance > limit) {
                if (breaks.empty()) {
                    end = j;
                } else {
                    const BreakPoint& chosen =
                        breaks[japanese ? KeepLastLettersTogether(start, limit)
                                        : breaks.size() - 1];
                    end = chosen.at;
                    width = chosen.width;
                }
                break;
            }
            x += glyphs[j].advance;
            if (!IsSpace(c) && !tag) {
                width = x;
            }
            if (!tag) {
                last = c;
                hasText = true;
            }
            ++j;
            if (j < count && hasText && !styles[j].tag &&
                CanBreakBefore(last, codePoints[j], japanese)) {
                breaks.push_back({j, width});
            }
        }
        if (end < 0) {
            end = count;
        }
        spans.push_back({start, end, width});
        if (end == count) {
            // A closing line feed opens one more, empty line.
            if (codePoints[count - 1] == U'\n') {
                spans.push_back({count, count, 0});
            }
            return;
        }
        start = end;
    }
}

std::size_t TextGenerator::KeepLastLettersTogether(int start, float limit) const {
    const int count = static_cast<int>(codePoints.size());
    // The letters from `from` to the paragraph's end, or -1 when they need more than a line.
    auto lettersToTheEnd = [&](int from) {
        float x = 0;
        int letters = 0;
        for (int i = from; i < count && codePoints[i] != U'\n'; ++i) {
            x += glyphs[i].advance;
            if (styles[i].tag || IsSpace(codePoints[i])) {
                continue;
            }
            if (x > limit) {
                return -1;
            }
            letters += IsLetter(codePoints[i]) ? 1 : 0;
        }
        return letters;
    };
    // Nor does the line broken earlier become a lone letter itself.
    auto lettersIn = [&](int from, int to) {
        int letters = 0;
        for (int i = from; i < to; ++i) {
            letters += !styles[i].tag && IsLetter(codePoints[i]) ? 1 : 0;
        }
        return letters;
    };
    const std::size_t lastBreak = breaks.size() - 1;
    const int rest = lettersToTheEnd(breaks[lastBreak].at);
    if (rest < 0 || rest >= kLettersKeptTogether) {
        return lastBreak;
    }
    for (std::size_t k = lastBreak; k-- > 0;) {
        const int letters = lettersToTheEnd(breaks[k].at);
        if (letters < 0 || lettersIn(start, breaks[k].at) < kLettersKeptTogether) {
            break;
        }
        if (letters >= kLettersKeptTogether) {
            return k;
        }
    }
    return lastBreak;
}

void TextGenerator::MeasureLines(Font& font, const TextSettings& s) {
    const float baseHeight = font.LineHeight(s.fontSize);
    const float baseAscent = font.Ascent(s.fontSize);
    const bool resized = std::any_of(styles.begin(), styles.end(),
                                     [&](const RichTextStyle& r) { return r.size != s.fontSize; });
    metrics.clear();
    for (std::size_t line = 0; line < spans.size(); ++line) {
        LineMetrics m{baseHeight, baseAscent, 0};
        if (resized) {
            // A line of other sizes only is measured by them, an empty one by the text's size.
            bool sized = false;
            for (int i = spans[line].start; i < spans[line].end; ++i) {
                if (styles[i].tag || codePoints[i] == U'\n') {
                    continue;
                }
                const float height = font.LineHeight(styles[i].size);
                const float ascent = font.Ascent(styles[i].size);
                m.height = sized ? std::max(m.height, height) : height;
                m.ascent = sized ? std::max(m.ascent, ascent) : ascent;
                sized = true;
            }
            m.offset =
                line > 0 ? metrics[line - 1].offset + metrics[line - 1].height * s.lineSpacing : 0;
        } else {
            // Multiplied rather than summed, so that plain texts keep their exact positions.
            m.offset = static_cast<float>(line) * (baseHeight * s.lineSpacing);
        }
        metrics.push_back(m);
    }
}

const TextLayout& TextGenerator::Generate(std::string_view text, const TextSettings& s) {
    if (!s.font) {
        throw RenderError("text layout needs a font");
    }
    if (s.fontSize < Font::kMinSize || s.fontSize > Font::kMaxSize) {
        throw RenderError("font size " + std::to_string(s.fontSize) + " is outside " +
                          std::to_string(Font::kMinSize) + "–" + std::to_string(Font::kMaxSize));
    }
    if (!(s.lineSpacing >= 0) || !std::isfinite(s.lineSpacing) || !(s.extents.x >= 0) ||
        !(s.extents.y >= 0) || !std::isfinite(s.extents.x) || !std::isfinite(s.extents.y)) {
        throw RenderError("text layout needs a non-negative line spacing and rectangle size");
    }
    Font& font = *s.font;
    Utf8ToCodePoints(text, codePoints);
    const int count = static_cast<int>(codePoints.size());
    if (s.richText) {
        ReadRichText(codePoints, s.fontSize, styles);
    } else {
        RichTextStyle plain;
        plain.size = s.fontSize;
        styles.assign(codePoints.size(), plain);
    }

    // A text can ask for more glyphs than fit the atlas beside the cached ones; then the atlas
    // starts over during the fetch and the glyphs are fetched again into the fresh one.
    std::uint64_t generation = font.AtlasGeneration();
    FetchGlyphs(font);
    if (font.AtlasGeneration() != generation) {
        generation = font.AtlasGeneration();
        FetchGlyphs(font);
        if (font.AtlasGeneration() != generation) {
            throw RenderError("the text needs more glyphs than one font atlas holds");
        }
    }

    layout.lines.clear();
    layout.characters.assign(count, {});
    layout.vertices.assign(static_cast<std::size_t>(count) * 6, {});
    layout.characterCount = count;
    layout.visibleCharacterCount = 0;
    layout.preferredWidth = 0;
    layout.preferredHeight = 0;
    layout.texture = font.Atlas();
    if (count == 0) {
        return layout;
    }

    // The preferred width ignores wrapping: the widest run between line feeds.
    float run = 0, runWidth = 0;
    for (int i = 0; i < count; ++i) {
        if (codePoints[i] == U'\n') {
            layout.preferredWidth = std::max(layout.preferredWidth, runWidth);
            run = runWidth = 0;
            continue;
        }
        run += glyphs[i].advance;
        if (!IsSpace(codePoints[i])) {
            runWidth = run;
        }
    }
    layout.preferredWidth = std::max(layout.preferredWidth, runWidth);

    BreakLines(s);
    MeasureLines(font, s);
    const int lineCount = static_cast<int>(spans.size());
    auto blockHeight = [&](int lines) {
        return lines > 0 ? metrics[lines - 1].offset + metrics[lines - 1].height : 0;
    };
    layout.preferredHeight = blockHeight(lineCount);

    int visibleLines = lineCount;
    if (s.verticalOverflow == VerticalOverflow::Truncate) {
        visibleLines = 0;
        while (visibleLines < lineCount &&
               blockHeight(visibleLines + 1) <= s.extents.y + kFitSlack) {
            ++visibleLines;
        }
    }
    layout.visibleCharacterCount = visibleLines < lineCount ? spans[visibleLines].start : count;

    const float xMin = -s.pivot.x * s.extents.x;
    const float yMin = -s.pivot.y * s.extents.y;
    const float shown = blockHeight(visibleLines);
    float top = yMin + s.extents.y;  // upper rows
    if (Row(s.alignment) == 1) {
        top = yMin + s.extents.y / 2 + shown / 2;
    } else if (Row(s.alignment) == 2) {
        top = yMin + shown;
    }

    const Texture& atlas = *layout.texture;
    const float atlasW = static_cast<float>(atlas.Width()),
                atlasH = static_cast<float>(atlas.Height());
    for (int line = 0; line < lineCount; ++line) {
        const LineSpan& span = spans[line];
        // Whole-unit line origins keep glyph texels on pixel centres at a canvas scale of 1.
        float lineTop = std::round(top - metrics[line].offset);
        float baseline = lineTop - metrics[line].ascent;
        float x = xMin;
        if (Column(s.alignment) == 1) {
            x = xMin + (s.extents.x - span.width) / 2;
        } else if (Column(s.alignment) == 2) {
            x = xMin + s.extents.x - span.width;
        }
        x = std::round(x);
        layout.lines.push_back({span.start, metrics[line].height, lineTop});
        const bool visible = line < visibleLines;
        for (int i = span.start; i < span.end; ++i) {
            const Glyph& g = glyphs[i];
            const RichTextStyle& style = styles[i];
            const Color color = style.colored ? style.color : s.color;
            layout.characters[i] = {{x, lineTop}, g.advance, style.colored};
            Vertex* v = &layout.vertices[static_cast<std::size_t>(i) * 6];
            if (visible && g.width > 0 && g.height > 0) {
                float left = x + g.left, right = left + g.width;
                float bottom = baseline + g.bottom, upper = bottom + g.height;
                float u0 = g.atlasX / atlasW, u1 = (g.atlasX + g.width) / atlasW;
                float vTop = 1 - g.atlasY / atlasH, vBottom = 1 - (g.atlasY + g.height) / atlasH;
                Vertex tl{{left, upper}, {u0, vTop}, color};
                Vertex tr{{right, upper}, {u1, vTop}, color};
                Vertex br{{right, bottom}, {u1, vBottom}, color};
                Vertex bl{{left, bottom}, {u0, vBottom}, color};
                v[0] = tl, v[1] = tr, v[2] = br, v[3] = br, v[4] = bl, v[5] = tl;
            } else {
                Vertex point{{x, baseline}, {0, 0}, color};
                std::fill(v, v + 6, point);
            }
            x += g.advance;
        }
    }
    return layout;
}

}  // namespace engine
