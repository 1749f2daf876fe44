#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "Common/Json/Field.h"
#include "engine/render/text_generator.h"
#include "engine/ui/alignment.h"

namespace Zavel::Common::UIComponents::UIText {
class UIText;
}

namespace Zavel::Scenes::Gacha::Detail {

// How the server dresses a text of the detail page; every field may be left out.
struct TextAttribute {
    std::optional<std::string> fontColor;
    std::optional<std::int32_t> fontSize;
    std::optional<std::string> fontStyle;
    std::optional<float> lineSpacing;
    std::optional<std::string> alignment;
    std::optional<std::string> horizontalOverflow;
    std::optional<std::string> verticalOverflow;

    template <class Self = TextAttribute>
    static constexpr auto Fields() {
        namespace Json = Zavel::Common::Json;
        return std::tuple{Json::Field("fontColor", &Self::fontColor),
                          Json::Field("fontSize", &Self::fontSize),
                          Json::Field("fontStyle", &Self::fontStyle),
                          Json::Field("lineSpacing", &Self::lineSpacing),
                          Json::Field("alignment", &Self::alignment),
                          Json::Field("horizontalOverflow", &Self::horizontalOverflow),
                          Json::Field("verticalOverflow", &Self::verticalOverflow)};
    }
};

// The words are tested one after the other, a later match replacing an earlier one, so
// "bold italic" ends italic and only "bolditalic" gives both (engine::Font::kBold | kItalic).
int FontStyleOf(std::string_view fontStyle);
// The row word ("upper", "middle", "lower") must come first; within its row the last of
// "left", "center", "right" found wins. Without a row word the alignment stays `current`.
engine::Alignment AlignmentOf(std::string_view alignment, engine::Alignment current);
engine::HorizontalOverflow HorizontalOverflowOf(std::string_view overflow,
                                                engine::HorizontalOverflow current);
engine::VerticalOverflow VerticalOverflowOf(std::string_view overflow,
                                            engine::VerticalOverflow current);

// Applies what the attribute gives; an unreadable colour leaves the colour.
void ApplyTextAttribute(Zavel::Common::UIComponents::UIText::UIText& text,
                        const TextAttribute& attribute);

}  // namespace Zavel::Scenes::Gacha::Detail
