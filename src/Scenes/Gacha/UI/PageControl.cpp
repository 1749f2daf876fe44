/*
 * Draws a centred row of page dots by copying a hidden template image and marks one of them by
 * swapping its sprite. Initialize rebuilds the row and ends in Select, which later calls use alone
 * to move the mark. The two template images are never shown themselves; they only supply the
 * copies and the two sprites.
 */
#include "Scenes/Gacha/UI/PageControl.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::Gacha::UI {

void PageControl::Initialize(int pageCount, int selectPage) {
    // A list refreshed after every draw would otherwise pile up hidden dots.
    for (const auto& dot : images) {
        if (dot) {
            engine::SceneObject::Destroy(&dot->Owner());
        }
    }
    images.clear();
    // Cleared with the list, since Select would otherwise take the old index for a dot of the new
    // row.
    selectedIndex = -1;
    selectedImage->Owner().SetActive(false);
    unselectedImage->Owner().SetActive(false);
    for (int i = 0; i < pageCount; ++i) {
        engine::SceneObject* copy =
            engine::SceneObject::Instantiate(unselectedImage->Owner(), &Owner());
        // The template was deactivated above, so its copy has to be switched on.
        copy->SetActive(true);
        auto& place = engine::RectTransform::Of(*copy);
        const engine::Vec2 at = place.AnchoredPosition();
        // Centres the row on x = 0: at a distance of 34, three dots stand at -34, 0 and 34, and
        // four at -51, -17, 17 and 51.
        place.SetAnchoredPosition(
            {(static_cast<float>(i) - static_cast<float>(pageCount - 1) / 2) * imageDistance,
             at.y});
        images.emplace_back(copy->GetComponent<engine::Image>());
    }
    Select(selectPage);
}

void PageControl::Select(int selectIndex) {
    const auto count = static_cast<int>(images.size());
    // The old dot goes dark before the new index is checked, so an index out of range leaves none
    // lit.
    if (selectedIndex >= 0 && selectedIndex < count) {
        images[static_cast<std::size_t>(selectedIndex)]->SetSprite(unselectedImage->GetSprite());
    }
    if (selectIndex < 0 || selectIndex >= count) {
        selectedIndex = -1;
        return;
    }
    selectedIndex = selectIndex;
    images[static_cast<std::size_t>(selectIndex)]->SetSprite(selectedImage->GetSprite());
}

void PageControl::OnCloned(const engine::CloneMap& map) {
    selectedImage = map.Remap(selectedImage);
    unselectedImage = map.Remap(unselectedImage);
    for (auto& image : images) {
        image = map.Remap(image);
    }
}

}  // namespace Zavel::Scenes::Gacha::UI
