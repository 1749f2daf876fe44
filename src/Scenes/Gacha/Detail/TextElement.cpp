/*
 * Fills a text widget with the message a JSON body names and dresses it from the attribute's JSON.
 * On failure showMessage returns false before touching the widget, which leaves the choice to its
 * caller: here the text is cleared.
 */
#include "Scenes/Gacha/Detail/TextElement.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Gacha/Detail/ElementBodies.h"
#include "Scenes/Gacha/Detail/TextAttribute.h"

namespace Zavel::Scenes::Gacha::Detail {

void TextElement::ParseJsonAndSetupElement(const std::string& bodyStr, const std::string& attrStr,
                                           Zavel::Common::Utility::LoadChecker*) {
    if (!showMessage(bodyStr, attrStr)) {
        text->SetText("");
    }
}

bool TextElement::showMessage(const std::string& bodyStr, const std::string& attrStr) {
    const auto body = TryParseJson<TextBody>(bodyStr);
    if (!body || !body->text || body->text->empty()) {
        return false;
    }
    // The message goes in before the dress, since ApplyTextAttribute wraps the text already there
    // in style markup.
    text->SetTextFromMessageMasterId(*body->text);
    SetTextAttribute(*text, TryParseJson<TextAttribute>(attrStr));
    return true;
}

void TextElement::OnCloned(const engine::CloneMap& map) {
    text = map.Remap(text);
}

}  // namespace Zavel::Scenes::Gacha::Detail
