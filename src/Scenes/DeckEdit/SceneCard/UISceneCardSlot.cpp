/*
 * Gives the slot a thumbnail of its own, then leaves taps, holds and drawing to the base class.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlot.h"

#include <utility>

#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

// Must run before Redraw, which draws into this copy, and once per slot: each call adds another
// copy to the area.
void UISceneCardSlot::InitWith(std::function<void()> onTapped,
                               std::function<void()> onLongPressed) {
    engine::SceneObject* made =
        engine::SceneObject::Instantiate(thumbnailTemplate->Owner(), thumbnailArea.Get());
    // The template is hidden, so its copy has to be switched on.
    made->SetActive(true);
    initWith(std::move(onTapped), UISceneCardThumbnail::FrameType::DeckEditSceneCardFrame,
             made->GetComponent<UISceneCardThumbnail>(), std::move(onLongPressed));
}

void UISceneCardSlot::OnCloned(const engine::CloneMap& map) {
    UISceneCardSlotBase::OnCloned(map);
    thumbnailTemplate = map.Remap(thumbnailTemplate);
}

}  // namespace Zavel::Scenes::DeckEdit
