#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/font.h"
#include "engine/render/text_generator.h"
#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_input.h"

namespace engine {

// A text drawn in the object's rectangle: a font, a size, an alignment, wrapping or overflow
// across, truncation or overflow downwards, a line spacing and rich-text markup (<b>, <i>,
// <color=…>, <size=…>). Every character gets six vertices in text order (line feeds and tags
// included), so a mesh modifier on the object can rewrite characters one by one. The layout is
// redone only when the text, a setting or the rectangle changes.
class Text : public Graphic, public LayoutInput {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& GetText() const { return text; }
    // Widgets built on this one may route every change through their own pipeline.
    virtual void SetText(std::string_view value);

    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value);
    // The font of an in-build resource; throws RenderError when it cannot be loaded.
    void SetFontResource(std::string_view resourceName);
    int FontSize() const { return fontSize; }
    // Within Font::kMinSize–kMaxSize, else std::invalid_argument.
    void SetFontSize(int value);
    Alignment GetAlignment() const { return alignment; }
    void SetAlignment(Alignment value);
    HorizontalOverflow GetHorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalOverflow value);
    VerticalOverflow GetVerticalOverflow() const { return verticalOverflow; }
    void SetVerticalOverflow(VerticalOverflow value);
    float LineSpacing() const { return lineSpacing; }
    // Not negative, else std::invalid_argument.
    void SetLineSpacing(float value);
    // On for the texts the game authors; off for texts a player wrote (names, messages), so
    // that markup in them is shown as written.
    bool RichText() const { return richText; }
    void SetRichText(bool value);

    // The generator settings of this text for a rectangle of `extents`, for layouts made
    // away from the widget (measuring, fitting).
    TextSettings SettingsFor(Vec2 extents) const;
    // The layout of the shown text in the current rectangle (empty without a font).
    const TextLayout& CurrentLayout();

    TexturePtr MainTexture() const override;

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

protected:
    void PopulateMesh(UiMesh& mesh) override;

private:
    void changed();

    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    Alignment alignment = Alignment::UpperLeft;
    HorizontalOverflow horizontalOverflow = HorizontalOverflow::Wrap;
    VerticalOverflow verticalOverflow = VerticalOverflow::Truncate;
    float lineSpacing = 1;
    bool richText = true;

    TextGenerator generator;
    bool layoutValid = false;
    Vec2 layoutExtents;
    Vec2 layoutPivot;
    // Preferred sizes are asked for on every layout pass; they are measured once per change.
    mutable bool widthValid = false;
    mutable float preferredWidth = 0;
    mutable bool heightValid = false;
    mutable float heightForWidth = 0;
    mutable float preferredHeight = 0;
};

}  // namespace engine
