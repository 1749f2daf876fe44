/*
 * Switches between two marks so that at most one shows.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardSelectFrame.h"

#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

// Selected and empty shows `forEmpty`, selected with a card `forCard`; unselected hides both.
void UISceneCardSelectFrame::SetActive(bool isSelected, bool isEmptySlot) {
    forCard->SetActive(isSelected && !isEmptySlot);
    forEmpty->SetActive(isSelected && isEmptySlot);
}

void UISceneCardSelectFrame::OnCloned(const engine::CloneMap& map) {
    forCard = map.Remap(forCard);
    forEmpty = map.Remap(forEmpty);
}

}  // namespace Zavel::Scenes::DeckEdit
