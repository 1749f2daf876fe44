/*
 * Dresses a text widget from the optional fields of a TextAttribute. ApplyTextAttribute goes
 * through the fields in turn and leaves the widget's setting alone where one is missing. The
 * helpers turn words into engine values by searching the lowered text for known substrings; those
 * for alignment and overflow take the current value and hand it back when nothing matches. The
 * font style comes last and rewrites the text itself, so the text must be in the widget
 * beforehand.
 */
#include "Scenes/Gacha/Detail/TextAttribute.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/Detail/HtmlColor.h"
#include "engine/render/font.h"
#include "engine/text/case.h"

namespace Zavel::Scenes::Gacha::Detail {

namespace {

bool contains(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

// AlignmentOf computes with the positions in both lists, so their order has to follow
// engine::Alignment row by row.
constexpr std::array<std::string_view, 3> kRowWords{"upper", "middle", "lower"};
constexpr std::array<std::string_view, 3> kColumnWords{"left", "center", "right"};

}  // namespace

// Text that holds none of the words gives 0, which adds no markup.
int FontStyleOf(std::string_view fontStyle) {
    const std::string lower = engine::ToLowerInvariant(fontStyle);
    int style = 0;
    if (contains(lower, "bold")) {
        style = engine::Font::kBold;
    }
    if (contains(lower, "italic")) {
        style = engine::Font::kItalic;
    }
    if (contains(lower, "bolditalic")) {
        style = engine::Font::kBold | engine::Font::kItalic;
    }
    return style;
}

// The result is row times 3 plus column: "LowerCenter" is row 2, column 1, so 7. A row word
// without a column word, such as "upper", also keeps the current alignment.
engine::Alignment AlignmentOf(std::string_view alignment, engine::Alignment current) {
    const std::string lower = engine::ToLowerInvariant(alignment);
    const auto row =
        std::find_if(kRowWords.begin(), kRowWords.end(),
                     [&lower](std::string_view word) { return contains(lower, word); });
    if (row == kRowWords.end()) {
        return current;
    }
    engine::Alignment result = current;
    for (std::size_t column = 0; column < kColumnWords.size(); ++column) {
        if (contains(lower, kColumnWords[column])) {
            result = static_cast<engine::Alignment>((row - kRowWords.begin()) * 3 +
                                                    static_cast<std::ptrdiff_t>(column));
        }
    }
    return result;
}

// "wrap" is tested last, so it wins when the text holds both words.
engine::HorizontalOverflow HorizontalOverflowOf(std::string_view overflow,
                                                engine::HorizontalOverflow current) {
    const std::string lower = engine::ToLowerInvariant(overflow);
    if (contains(lower, "overflow")) {
        current = engine::HorizontalOverflow::Overflow;
    }
    if (contains(lower, "wrap")) {
        current = engine::HorizontalOverflow::Wrap;
    }
    return current;
}

// As with the horizontal setting, the later test decides: "truncate" wins over "overflow".
engine::VerticalOverflow VerticalOverflowOf(std::string_view overflow,
                                            engine::VerticalOverflow current) {
    const std::string lower = engine::ToLowerInvariant(overflow);
    if (contains(lower, "overflow")) {
        current = engine::VerticalOverflow::Overflow;
    }
    if (contains(lower, "truncate")) {
        current = engine::VerticalOverflow::Truncate;
    }
    return current;
}

void ApplyTextAttribute(Zavel::Common::UIComponents::UIText::UIText& text,
                        const TextAttribute& attribute) {
    if (attribute.fontColor) {
        if (const auto color = ParseHtmlColor(*attribute.fontColor)) {
            text.SetColor(*color);
        }
    }
    // Sizes and spacings the text cannot take are left as they are, not thrown on.
    if (attribute.fontSize) {
        text.SetFontSize(
            std::clamp(*attribute.fontSize, engine::Font::kMinSize, engine::Font::kMaxSize));
    }
    // Zero is accepted; a negative or NaN value fails the comparison and keeps the widget's
    // spacing.
    if (attribute.lineSpacing && *attribute.lineSpacing >= 0) {
        text.SetLineSpacing(*attribute.lineSpacing);
    }
    if (attribute.alignment) {
        text.SetAlignment(AlignmentOf(*attribute.alignment, text.GetAlignment()));
    }
    if (attribute.horizontalOverflow) {
        text.SetHorizontalOverflow(
            HorizontalOverflowOf(*attribute.horizontalOverflow, text.GetHorizontalOverflow()));
    }
    if (attribute.verticalOverflow) {
        text.SetVerticalOverflow(
            VerticalOverflowOf(*attribute.verticalOverflow, text.GetVerticalOverflow()));
    }
    if (attribute.fontStyle) {
        // The widget has no style of its own: the text is drawn in the style's markup.
        const int style = FontStyleOf(*attribute.fontStyle);
        // Italic is wrapped first, so with both styles the bold tags end up outermost. The tags
        // become part of the stored text, so applying a style again without setting the text anew
        // nests them twice.
        std::string styled = text.GetText();
        if (style & engine::Font::kItalic) {
            styled = "<i>" + styled + "</i>";
        }
        if (style & engine::Font::kBold) {
            styled = "<b>" + styled + "</b>";
        }
        text.SetText(styled);
    }
}

}  // namespace Zavel::Scenes::Gacha::Detail
