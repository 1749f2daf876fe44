#pragma once

#include <span>
#include <string_view>

#include "engine/render/text_generator.h"
#include "engine/ui/alignment.h"
#include "engine/ui/ui_mesh.h"

namespace Zavel::Common::UIComponents::UIText {

class VerticalCharacterData;

// What the column rewrite needs of its widget.
struct VerticalTextSettings {
    int fontSize = 14;
    float lineSpacing = 1;
    engine::Alignment alignment = engine::Alignment::UpperLeft;
    // The height of the widget's size delta.
    float height = 0;
};

// Rewrites a text mesh of six vertices per character of `text` (in text order, line feeds
// included) so that, under the widget's quarter turn, each line is a column read downwards
// and the columns run right to left. `lines` are the layout's lines: a line the layout
// wrapped because the text ran past the column's height starts a further column, as a line
// feed does (with no lines only line feeds do). Glyphs are turned back upright unless the
// tables keep them turned; without tables every glyph is upright and none is shifted. A mesh
// shorter than the text rewrites only the characters it holds.
void WriteVertically(engine::UiMesh& mesh, std::u32string_view text,
                     std::span<const engine::TextLine> lines, const VerticalTextSettings& settings,
                     const VerticalCharacterData* data);

}  // namespace Zavel::Common::UIComponents::UIText
