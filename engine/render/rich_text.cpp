/*
 * Turns marked-up text into a parallel array of styles in two passes. The first finds tags through
 * ReadTag, which leaves it to ParseColor and ParseSize to accept or refuse a value, and matches
 * openings with closings on a stack. The second walks the text again with the matched pairs alone,
 * saving the style at each opening and restoring it at the closing. Tags without a partner never
 * reach the second pass, so they are styled like ordinary characters.
 */
#include "engine/render/rich_text.h"

#include <algorithm>
#include <optional>

#include "engine/render/font.h"

namespace engine {
namespace {

enum class TagKind { Bold, Italic, Color, Size };

// The colour or size is meaningful only in an opening tag of that kind; other tags leave the
// defaults.
struct Tag {
    TagKind kind;
    bool closing = false;
    std::size_t begin = 0, end = 0;  // code points [begin, end), the brackets included
    Color color;
    int size = 0;
};

bool StartsWith(std::u32string_view text, std::size_t at, std::u32string_view word) {
    // substr shortens the piece at the end of the text, so a cut-off tag compares unequal; `at`
    // itself must not exceed the text's length.
    return text.substr(at, word.size()) == word;
}

int HexDigit(char32_t c) {
    if (c >= U'0' && c <= U'9') {
        return static_cast<int>(c - U'0');
    }
    if (c >= U'a' && c <= U'f') {
        return static_cast<int>(c - U'a') + 10;
    }
    if (c >= U'A' && c <= U'F') {
        return static_cast<int>(c - U'A') + 10;
    }
    return -1;
}

std::optional<Color> ParseColor(std::u32string_view value) {
    // Needs two characters, so that a lone quote is not taken for both the opening and the closing
    // one.
    if (value.size() >= 2 && (value.front() == U'"' || value.front() == U'\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    // The two accepted lengths leave an even number of digits after the '#', so value[i + 1] below
    // stays in range. With six digits alpha keeps its 1: #ff8000 gives 255, 128 and 0, each over
    // 255.
    if (!value.empty() && value[0] == U'#' && (value.size() == 7 || value.size() == 9)) {
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1, c = 0; i < value.size(); i += 2, ++c) {
            const int high = HexDigit(value[i]), low = HexDigit(value[i + 1]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    static constexpr struct {
        std::u32string_view name;
        Color color;
    } kNames[] = {
        {U"black", {0, 0, 0, 1}},         {U"white", {1, 1, 1, 1}},
        {U"red", {1, 0, 0, 1}},           {U"green", {0, 0.5f, 0, 1}},
        {U"lime", {0, 1, 0, 1}},          {U"blue", {0, 0, 1, 1}},
        {U"yellow", {1, 1, 0, 1}},        {U"cyan", {0, 1, 1, 1}},
        {U"magenta", {1, 0, 1, 1}},       {U"grey", {0.5f, 0.5f, 0.5f, 1}},
        {U"gray", {0.5f, 0.5f, 0.5f, 1}}, {U"orange", {1, 0.65f, 0, 1}},
    };
    for (const auto& named : kNames) {
        // Names match exactly, so "Red" is refused.
        if (value == named.name) {
            return named.color;
        }
    }
    return std::nullopt;
}

std::optional<int> ParseSize(std::u32string_view value) {
    // At most three digits, which also keeps the sum below from overflowing; "012" reads as 12.
    if (value.empty() || value.size() > 3) {
        return std::nullopt;
    }
    int size = 0;
    for (char32_t c : value) {
        if (c < U'0' || c > U'9') {
            return std::nullopt;
        }
        size = size * 10 + static_cast<int>(c - U'0');
    }
    // A size out of range is refused rather than clamped, which leaves its tag as text.
    if (size < Font::kMinSize || size > Font::kMaxSize) {
        return std::nullopt;
    }
    return size;
}

// The tag that starts at `at` (a '<'), if it is one of the markup's.
std::optional<Tag> ReadTag(std::u32string_view text, std::size_t at) {
    static constexpr struct {
        std::u32string_view word;
        TagKind kind;
        bool closing;
    } kFixed[] = {
        {U"<b>", TagKind::Bold, false},      {U"</b>", TagKind::Bold, true},
        {U"<i>", TagKind::Italic, false},    {U"</i>", TagKind::Italic, true},
        {U"</color>", TagKind::Color, true}, {U"</size>", TagKind::Size, true},
    };
    for (const auto& fixed : kFixed) {
        if (StartsWith(text, at, fixed.word)) {
            return Tag{fixed.kind, fixed.closing, at, at + fixed.word.size(), {}, 0};
        }
    }
    for (auto [word, kind] : {std::pair{std::u32string_view(U"<color"), TagKind::Color},
                              std::pair{std::u32string_view(U"<size"), TagKind::Size}}) {
        if (!StartsWith(text, at, word)) {
            continue;
        }
        std::size_t i = at + word.size();
        while (i < text.size() && text[i] == U' ') {
            ++i;
        }
        // Only spaces may stand between the word and '=', so "<color =red>" is read while
        // "<colorful=red>" stops here at the 'f'.
        if (i >= text.size() || text[i] != U'=') {
            return std::nullopt;
        }
        // Stopping at '<' as well keeps a broken tag from swallowing the next one: in "<color=<b>"
        // the first part is refused and "<b>" can still be read.
        const std::size_t close = text.find_first_of(U"<>", i + 1);
        if (close == std::u32string_view::npos || text[close] != U'>') {
            return std::nullopt;
        }
        std::u32string_view value = text.substr(i + 1, close - i - 1);
        while (!value.empty() && value.front() == U' ') {
            value.remove_prefix(1);
        }
        while (!value.empty() && value.back() == U' ') {
            value.remove_suffix(1);
        }
        Tag tag{kind, false, at, close + 1, {}, 0};
        if (kind == TagKind::Color) {
            std::optional<Color> color = ParseColor(value);
            if (!color) {
                return std::nullopt;
            }
            tag.color = *color;
        } else {
            std::optional<int> size = ParseSize(value);
            if (!size) {
                return std::nullopt;
            }
            tag.size = *size;
        }
        return tag;
    }
    return std::nullopt;
}

}  // namespace

void ReadRichText(std::u32string_view text, int baseSize, std::vector<RichTextStyle>& styles) {
    RichTextStyle plain;
    plain.size = baseSize;
    // Every character starts with the plain style, whatever the vector held before, so the early
    // return below already leaves a complete result.
    styles.assign(text.size(), plain);

    // Pair the tags first: only a pair changes how its inside is drawn.
    std::vector<Tag> open;
    std::vector<std::pair<Tag, Tag>> pairs;
    for (std::size_t i = 0; i < text.size();) {
        std::optional<Tag> tag = text[i] == U'<' ? ReadTag(text, i) : std::nullopt;
        if (!tag) {
            // Steps a single character past a '<' that starts no tag, so a real tag just behind it
            // is still found.
            ++i;
            continue;
        }
        i = tag->end;
        if (!tag->closing) {
            // Only the latest open tag can be closed. In "<b><i>x</b></i>" the "</b>" meets the
            // italic tag and is passed over, "</i>" then pairs, and the bold tag stays open as
            // text.
            open.push_back(*tag);
        } else if (!open.empty() && open.back().kind == tag->kind) {
            pairs.emplace_back(open.back(), *tag);
            open.pop_back();
        }
    }
    if (pairs.empty()) {
        return;
    }

    // Pairs nest, so each character takes the style of the innermost pair around it: the walk
    // keeps, for every pair it is inside, where the pair closes and the style before it.
    std::sort(pairs.begin(), pairs.end(),
              [](const auto& x, const auto& y) { return x.first.begin < y.first.begin; });
    std::vector<std::pair<std::size_t, RichTextStyle>> inForce;  // closing tag begin, style
    std::size_t next = 0;
    RichTextStyle current = plain;
    for (std::size_t i = 0; i < text.size();) {
        if (next < pairs.size() && pairs[next].first.begin == i) {
            const auto& [opening, closing] = pairs[next++];
            // Saved before the switch changes it, so that the closing tag brings back the outer
            // style. In "a<b>c</b>" the pair opens at 1 and closes at 5: index 5 and the plain
            // style are stored, and only 'c' at 4 turns bold.
            inForce.emplace_back(closing.begin, current);
            switch (opening.kind) {
                case TagKind::Bold:
                    current.fontStyle |= Font::kBold;
                    break;
                case TagKind::Italic:
                    current.fontStyle |= Font::kItalic;
                    break;
                case TagKind::Color:
                    current.colored = true;
                    current.color = opening.color;
                    break;
                case TagKind::Size:
                    current.size = opening.size;
                    break;
            }
            for (std::size_t k = opening.begin; k < opening.end; ++k) {
                styles[k].tag = true;
            }
            i = opening.end;
            // Goes round again without styling, since another tag may start right here.
            continue;
        }
        // The last entry belongs to the innermost pair, which closes first, so checking it alone
        // is enough.
        if (!inForce.empty() && inForce.back().first == i) {
            current = inForce.back().second;
            inForce.pop_back();
            // A closing tag is a fixed word that ends at its first '>'.
            std::size_t k = i;
            while (k < text.size() && text[k] != U'>') {
                styles[k++].tag = true;
            }
            styles[k].tag = true;
            i = k + 1;
            continue;
        }
        // Copied field by field, because `current` serves only as the running style and the tag
        // flag is set separately.
        styles[i].fontStyle = current.fontStyle;
        styles[i].size = current.size;
        styles[i].colored = current.colored;
        styles[i].color = current.color;
        ++i;
    }
}

}  // namespace engine
