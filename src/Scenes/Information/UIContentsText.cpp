/*
 * Fills a text component and maps a block's alignment to one of the engine's upper alignments, so
 * only the horizontal placing varies.
 */
#include "Scenes/Information/UIContentsText.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "engine/ui/alignment.h"

namespace Zavel::Scenes::Information {

void UIContentsText::SetText(std::string_view value, ContentsAlignment alignment) {
    text->SetText(value);
    switch (alignment) {
        case ContentsAlignment::Center:
            text->SetAlignment(engine::Alignment::UpperCenter);
            break;
        case ContentsAlignment::Right:
            text->SetAlignment(engine::Alignment::UpperRight);
            break;
        // A value other than Center or Right ends up on the left, so no alignment is kept from an
        // earlier call.
        default:
            text->SetAlignment(engine::Alignment::UpperLeft);
            break;
    }
}

void UIContentsText::OnCloned(const engine::CloneMap& map) {
    text = map.Remap(text);
}

}  // namespace Zavel::Scenes::Information
