/*
 * Measures a text by laying it out with a widget's own settings, without changing the widget.
 */
#include "Scenes/MyProfile/Contents/CharacterData/OneLineWidth.h"

#include "engine/render/text_generator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Zavel::Scenes::MyProfile::Contents::CharacterData {

float OneLineWidth(const engine::Text& widget, std::string_view text) {
    if (!widget.GetFont()) {
        return 0;
    }
    engine::TextSettings settings = widget.SettingsFor(widget.GetRectTransform().Size());
    // With both overflows on, the field's size neither wraps nor cuts the text, so the whole line
    // is measured.
    settings.horizontalOverflow = engine::HorizontalOverflow::Overflow;
    settings.verticalOverflow = engine::VerticalOverflow::Overflow;
    engine::TextGenerator generator;
    return generator.Generate(text, settings).preferredWidth;
}

}  // namespace Zavel::Scenes::MyProfile::Contents::CharacterData
