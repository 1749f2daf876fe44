/*
 * Fills the panel with copies of one slot template and draws a deck's slot set into them by
 * position. InitWith makes the copies and binds each to the delegate with its index, so it has to
 * run once before Redraw has anything to draw.
 */
#include "Scenes/DeckEdit/Prop/UIPropSlotPanel.h"

#include "Scenes/DeckEdit/Prop/IPropSlotPanelDelegate.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/UIPropSlot.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropSlotPanel::InitWith(IPropSlotPanelDelegate* delegator) {
    for (std::size_t i = 0; i < SlotCount; ++i) {
        engine::SceneObject* made =
            engine::SceneObject::Instantiate(slotTemplate->Owner(), slotArea.Get());
        // Switched on explicitly, so the copy shows even if the template is kept inactive.
        made->SetActive(true);
        auto* slot = made->GetComponent<UIPropSlot>();
        slot->InitWith(
            static_cast<int>(i), [delegator](int index) { delegator->OnPropSlotTapped(index); },
            [delegator](int index) { delegator->OnPropSlotLongPressed(index); });
        slots[i] = slot;
    }
}

void UIPropSlotPanel::Redraw(const PropSlotSetModel& model, const PropUserModel& propUser) {
    for (std::size_t i = 0; i < SlotCount; ++i) {
        if (!slots[i]) {
            continue;
        }
        // With two slots in the model, index 2 is hidden and keeps its last drawing; a fourth
        // model slot would not be reached.
        const bool drawn = i < model.PropSlots.size();
        slots[i]->Owner().SetActive(drawn);
        if (drawn) {
            slots[i]->Redraw(model.PropSlots[i], propUser);
        }
    }
}

void UIPropSlotPanel::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    slotTemplate = map.Remap(slotTemplate);
    slotArea = map.Remap(slotArea);
    for (auto& slot : slots) {
        slot = map.Remap(slot);
    }
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
