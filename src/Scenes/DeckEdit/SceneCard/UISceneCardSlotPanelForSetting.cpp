/*
 * Fills a row of setting slots from a slot set, using the slot in the layout as the first and
 * copying it for the rest. InitWith makes, wires and draws them in index order, and Redraw later
 * matches slots to entries by that order.
 */
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotPanelForSetting.h"

#include <algorithm>

#include "Scenes/DeckEdit/SceneCard/SceneCardSlotSet.h"
#include "Scenes/DeckEdit/SceneCard/UISceneCardSlotForSetting.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Scenes::DeckEdit {

// Meant for one call, as the slots are appended. An empty set leaves the first slot as the layout
// has it, with no actions set.
void UISceneCardSlotPanelForSetting::InitWith(const SceneCardSlotSet& slotSet, SlotAction onTapped,
                                              SlotAction onLongPressed,
                                              SlotAction onRemoveButtonTapped,
                                              SlotAction onRaiseButtonTapped,
                                              Zavel::Common::Utility::LoadChecker* checker) {
    engine::SceneObject& first = firstSlot->Owner();
    const engine::Vec2 origin = engine::RectTransform::Of(first).AnchoredPosition();
    for (int i = 0; i < slotSet.SlotCount(); ++i) {
        UISceneCardSlotForSetting* slot = firstSlot.Get();
        if (i > 0) {
            // The copy is made when the first slot is already wired and drawn, so the InitWith and
            // Redraw below replace what it brought along. It shares the first slot's parent, so
            // both positions count from the same place.
            engine::SceneObject* made = engine::SceneObject::Instantiate(first, first.Parent());
            const float k = static_cast<float>(i);
            // With the first at x -150 and a step of 300, slot 1 lands at 150. The vertical step
            // is subtracted because y grows upwards.
            engine::RectTransform::Of(*made).SetAnchoredPosition(
                {origin.x + k * slotDistanceHorizontal, origin.y - k * slotDistanceVertical});
            slot = made->GetComponent<UISceneCardSlotForSetting>();
        }
        slot->InitWith([onTapped, i] { onTapped(i); }, [onLongPressed, i] { onLongPressed(i); },
                       [onRemoveButtonTapped, i] { onRemoveButtonTapped(i); },
                       [onRaiseButtonTapped, i] { onRaiseButtonTapped(i); });
        slot->Redraw(slotSet.GetSlotAt(i), checker);
        slots.emplace_back(slot);
    }
}

// Passes no load checker, unlike the first draw, and leaves slots beyond the set's count as they
// were.
void UISceneCardSlotPanelForSetting::Redraw(const SceneCardSlotSet& slotSet) {
    const int count = std::min(slotSet.SlotCount(), static_cast<int>(slots.size()));
    for (int i = 0; i < count; ++i) {
        slots[static_cast<std::size_t>(i)]->Redraw(slotSet.GetSlotAt(i));
    }
}

void UISceneCardSlotPanelForSetting::OnCloned(const engine::CloneMap& map) {
    firstSlot = map.Remap(firstSlot);
    // Slots made before the panel was copied are listed here, the first one included.
    for (auto& slot : slots) {
        slot = map.Remap(slot);
    }
}

}  // namespace Zavel::Scenes::DeckEdit
