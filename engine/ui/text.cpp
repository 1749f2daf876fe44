/*
 * Lays out a string with a font and turns the result into coloured mesh vertices, and measures the
 * preferred size for layouts. The drawn layout, the preferred width and the preferred height are
 * cached separately, and changed() drops all three and marks the vertices dirty. The drawn layout
 * is built on demand by CurrentLayout, which PopulateMesh calls; the measurements use a separate
 * generator, so they leave the drawn layout alone.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Measuring shares one generator: its buffers are reused and its result is copied out at once.
TextGenerator& Measurer() {
    static TextGenerator generator;
    return generator;
}
}  // namespace

// Only the settings are copied, not the caches, so the copy lays out its text itself.
Text::Text(const Text& other)
    : Graphic(other),
      LayoutInput(other),
      text(other.text),
      font(other.font),
      fontSize(other.fontSize),
      alignment(other.alignment),
      horizontalOverflow(other.horizontalOverflow),
      verticalOverflow(other.verticalOverflow),
      lineSpacing(other.lineSpacing),
      richText(other.richText) {}

void Text::changed() {
    layoutValid = false;
    widthValid = false;
    heightValid = false;
    SetVerticesDirty();
}

void Text::SetText(std::string_view value) {
    // Setting the same text again keeps the caches and causes no rebuild.
    if (value == text) {
        return;
    }
    text = value;
    changed();
}

void Text::SetFont(std::shared_ptr<Font> value) {
    font = std::move(value);
    changed();
}

void Text::SetFontResource(std::string_view resourceName) {
    SetFont(Font::Load(resourceName));
}

void Text::SetFontSize(int value) {
    // Checked before anything is stored, so a refused size leaves the text as it was.
    if (value < Font::kMinSize || value > Font::kMaxSize) {
        throw std::invalid_argument("font size " + std::to_string(value) + " is outside " +
                                    std::to_string(Font::kMinSize) + "-" +
                                    std::to_string(Font::kMaxSize));
    }
    fontSize = value;
    changed();
}

void Text::SetAlignment(Alignment value) {
    alignment = value;
    changed();
}

void Text::SetHorizontalOverflow(HorizontalOverflow value) {
    horizontalOverflow = value;
    changed();
}

void Text::SetVerticalOverflow(VerticalOverflow value) {
    verticalOverflow = value;
    changed();
}

void Text::SetLineSpacing(float value) {
    // Written as a negated comparison so that NaN is refused too; infinity fails the second test,
    // and zero is allowed.
    if (!(value >= 0) || !std::isfinite(value)) {
        throw std::invalid_argument("a line spacing must not be negative");
    }
    lineSpacing = value;
    changed();
}

void Text::SetRichText(bool value) {
    richText = value;
    changed();
}

TextSettings Text::SettingsFor(Vec2 extents) const {
    TextSettings s;
    s.font = font;
    s.fontSize = fontSize;
    // White: the graphic's colour multiplies in when the mesh is built, so a colour change
    // needs no new layout.
    s.color = Color::White();
    // The cast goes by number, so both enums must give the same alignment the same value.
    s.alignment = static_cast<TextAlignment>(alignment);
    s.horizontalOverflow = horizontalOverflow;
    s.verticalOverflow = verticalOverflow;
    s.lineSpacing = lineSpacing;
    s.richText = richText;
    // A rectangle can have a negative size; it counts as zero here.
    s.extents = {std::max(0.0f, extents.x), std::max(0.0f, extents.y)};
    s.pivot = GetRectTransform().Pivot();
    return s;
}

const TextLayout& Text::CurrentLayout() {
    RectTransform& rect = GetRectTransform();
    Vec2 extents = rect.Size();
    Vec2 pivot = rect.Pivot();
    // Resizing the rectangle or moving its pivot does not pass through changed(), so both are
    // compared with those of the last layout.
    if (!layoutValid || extents != layoutExtents || pivot != layoutPivot) {
        if (!font) {
            static const TextLayout empty;
            // Stays invalid without a font, which PopulateMesh and MainTexture take as nothing to
            // draw.
            layoutValid = false;
            return empty;
        }
        generator.Generate(text, SettingsFor(extents));
        layoutValid = true;
        layoutExtents = extents;
        layoutPivot = pivot;
    }
    return generator.Layout();
}

TexturePtr Text::MainTexture() const {
    // Null until CurrentLayout has run since the last change, because this const method builds
    // nothing itself.
    return layoutValid ? generator.Layout().texture : nullptr;
}

float Text::PreferredWidth() const {
    if (!font) {
        return 0;
    }
    if (!widthValid) {
        // Zero extents do no harm, as both directions overflow: nothing wraps or is cut. The width
        // therefore does not depend on the rectangle, and only changed() drops it.
        TextSettings s = SettingsFor({});
        s.horizontalOverflow = HorizontalOverflow::Overflow;
        s.verticalOverflow = VerticalOverflow::Overflow;
        preferredWidth = Measurer().Generate(text, s).preferredWidth;
        widthValid = true;
    }
    return preferredWidth;
}

float Text::PreferredHeight() const {
    if (!font) {
        return 0;
    }
    float width = GetRectTransform().Size().x;
    // Wrapping makes the height depend on the width, so the cached height holds for one width
    // only. At width 200 it is reused until the rectangle becomes, say, 150 wide.
    if (!heightValid || width != heightForWidth) {
        TextSettings s = SettingsFor({width, 0});
        // The height passed in is 0, so the text must be free to overflow it to be measured whole.
        s.verticalOverflow = VerticalOverflow::Overflow;
        preferredHeight = Measurer().Generate(text, s).preferredHeight;
        heightForWidth = width;
        heightValid = true;
    }
    return preferredHeight;
}

void Text::PopulateMesh(UiMesh& out) {
    const TextLayout& layout = CurrentLayout();
    if (!layoutValid) {
        return;
    }
    const Color c = GetColor();
    out.reserve(layout.vertices.size());
    for (std::size_t i = 0; i < layout.vertices.size(); ++i) {
        const Vertex& v = layout.vertices[i];
        // A run's own colour replaces the text's; the text's alpha still fades it.
        const Color color = layout.characters[i / 6].colored
                                ? Color{v.color.r, v.color.g, v.color.b, v.color.a * c.a}
                                : v.color * c;
        out.push_back({{v.position.x, v.position.y, 0}, color, v.uv});
    }
}

}  // namespace engine
