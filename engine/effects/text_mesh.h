#pragma once

#include <memory>
#include <string>

#include "engine/effects/effect_renderer.h"
#include "engine/render/text_generator.h"

namespace engine {

// Text in the world (a card's name over its cut-in): laid out at `FontSize` pixels per em on
// one line per line feed, then drawn `CharacterSize` world units per em in its object's plane,
// placed about the object by its anchor.
class TextMesh : public EffectRenderer {
public:
    const std::string& Text() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value) { font = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value; }
    float CharacterSize() const { return characterSize; }
    void SetCharacterSize(float value) { characterSize = value; }
    TextAlignment Anchor() const { return anchor; }
    void SetAnchor(TextAlignment value) { anchor = value; }
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

    void Emit(DrawList& out) const override;

private:
    std::string text;
    std::shared_ptr<Font> font;  // the default resource's when null
    int fontSize = 48;
    float characterSize = 0.5f;
    TextAlignment anchor = TextAlignment::MiddleCenter;
    Color color = Color::White();
    mutable TextGenerator generator;
};

}  // namespace engine
