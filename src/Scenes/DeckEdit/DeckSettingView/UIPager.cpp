/*
 * Colours the pager's dots so that the one for the selected page stands out.
 */
#include "Scenes/DeckEdit/DeckSettingView/UIPager.h"

#include "Scenes/DeckEdit/DeckSettingView/DeckEditLook.h"
#include "engine/core/clone_map.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

void UIPager::OnPageSelected(int pageNo) {
    for (std::size_t i = 0; i < pageImages.size(); ++i) {
        if (pageImages[i]) {
            // Pages count from 1 and dots from 0, so page 3 lights index 2. A number outside the
            // range lights none.
            const bool on = static_cast<int>(i) + 1 == pageNo;
            pageImages[i]->SetColor(on ? DeckEditLook::PagerOn : DeckEditLook::PagerOff);
        }
    }
}

void UIPager::OnCloned(const engine::CloneMap& map) {
    for (auto& image : pageImages) {
        image = map.Remap(image);
    }
}

}  // namespace Zavel::Scenes::DeckEdit
