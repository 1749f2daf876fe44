/*
 * Makes one slot per entry of a slot set and keeps them in index order, so that later redraws
 * match slots to entries by position.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanel.h"

#include <algorithm>

#include "Scenes/DeckEdit/SceneCard/SceneCardSlotSet.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlot.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit {

// Slots are appended, so a second call would add a second row to the first.
void UISceneCardSlotPanel::InitWith(const SceneCardSlotSet& slotSet, SlotAction onTapped,
                                    SlotAction onLongPressed) {
    for (int i = 0; i < slotSet.SlotCount(); ++i) {
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(slotTemplate->Owner(), slotArea.Get());
        made->SetActive(true);
        auto* slot = made->GetComponent<UISceneCardSlot>();
        // Each action takes its own copy of the callback and the index, since both outlive this
        // loop. InitWith comes before Redraw because it makes the thumbnail that Redraw draws
        // into.
        slot->InitWith([onTapped, i] { onTapped(i); }, [onLongPressed, i] { onLongPressed(i); });
        slot->Redraw(slotSet.GetSlotAt(i));
        slots.emplace_back(slot);
    }
}

// Adds and removes no slots: with 2 made and 3 in the set, only the first 2 are redrawn.
void UISceneCardSlotPanel::Redraw(const SceneCardSlotSet& slotSet) {
    const int count = std::min(slotSet.SlotCount(), static_cast<int>(slots.size()));
    for (int i = 0; i < count; ++i) {
        slots[static_cast<std::size_t>(i)]->Redraw(slotSet.GetSlotAt(i));
    }
}

void UISceneCardSlotPanel::OnCloned(const engine::CloneMap& map) {
    slotTemplate = map.Remap(slotTemplate);
    slotArea = map.Remap(slotArea);
    // A panel copied after InitWith has slots already, and these must become its own.
    for (auto& slot : slots) {
        slot = map.Remap(slot);
    }
}

}  // namespace Zavel::Scenes::DeckEdit
