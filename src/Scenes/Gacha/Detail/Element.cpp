/*
 * Turns the JSON texts of the detail page's elements into typed optionals and applies a text
 * attribute where one was read. The body of TryParseJson lives here and not in the header, so
 * other source files can link only against the types instantiated below; a new body or attribute
 * type needs its own line in that list.
 */
#include "Scenes/Gacha/Detail/Element.h"

#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Scenes/Gacha/Detail/ElementBodies.h"
#include "Scenes/Gacha/Detail/TextAttribute.h"

namespace Zavel::Scenes::Gacha::Detail {

template <class T>
std::optional<T> Element::TryParseJson(std::string_view json) {
    if (json.empty()) {
        return std::nullopt;
    }
    try {
        // Only a JsonException counts as unreadable input; anything else thrown while reading
        // passes on to the caller.
        return Zavel::Common::Json::JsonConverter::FromJson<T>(json);
    } catch (const Zavel::Common::Json::JsonException&) {
        return std::nullopt;
    }
}

template std::optional<ImageBody> Element::TryParseJson<ImageBody>(std::string_view);
template std::optional<TextBody> Element::TryParseJson<TextBody>(std::string_view);
template std::optional<SpaceBody> Element::TryParseJson<SpaceBody>(std::string_view);
template std::optional<RarityListBody> Element::TryParseJson<RarityListBody>(std::string_view);
template std::optional<ContentListBody> Element::TryParseJson<ContentListBody>(std::string_view);
template std::optional<ContentTableAttribute> Element::TryParseJson<ContentTableAttribute>(
    std::string_view);
template std::optional<TextAttribute> Element::TryParseJson<TextAttribute>(std::string_view);

void Element::SetTextAttribute(Zavel::Common::UIComponents::UIText::UIText& text,
                               const std::optional<TextAttribute>& attr) {
    if (attr) {
        ApplyTextAttribute(text, *attr);
    }
}

}  // namespace Zavel::Scenes::Gacha::Detail
