/*
 * Shows one slot as filled, empty or locked and reports taps and holds with the slot's index.
 * InitWith fixes the index and the actions; Redraw then only switches marks and redraws the prop,
 * so it can be repeated freely.
 */
#include "Scenes/DeckEdit/Prop/UIPropSlot.h"

#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/DeckEdit/DetailLongPress.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/PropUserModel.h"
#include "Scenes/DeckEdit/Prop/UIPropInfo.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropSlot::InitWith(int index, SlotAction onTapped, SlotAction onLongPressed) {
    slotIndex = index;
    // The index is copied into each action. Both callbacks are called without a check, so neither
    // may be an empty function.
    slotButton->SetOnClickAction([onTapped = std::move(onTapped), index] { onTapped(index); });
    SetDetailLongPress(*slotButton,
                       [onLongPressed = std::move(onLongPressed), index] { onLongPressed(index); });
}

void UIPropSlot::Redraw(const PropSlotModel& slot, const PropUserModel& propUser) {
    // An empty slot skips the drawing and keeps its old picture, which propObject hides below.
    if (!slot.IsEmpty) {
        propInfo->Redraw(slot.Prop.get());
    }
    lockObject->SetActive(slot.IsLocked);
    // The lock wins over the empty mark: a slot both empty and locked shows only the lock.
    emptyObject->SetActive(slot.IsEmpty && !slot.IsLocked);
    propObject->SetActive(!slot.IsEmpty);
    // Optional in the layout, hence the check; when shown, it appears together with the empty
    // mark.
    if (disableObject) {
        disableObject->SetActive(!slot.IsLocked && slot.IsEmpty &&
                                 !propUser.GetEquipState().isUnlocked);
    }
}

void UIPropSlot::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    slotButton = map.Remap(slotButton);
    propInfo = map.Remap(propInfo);
    emptyObject = map.Remap(emptyObject);
    lockObject = map.Remap(lockObject);
    propObject = map.Remap(propObject);
    disableObject = map.Remap(disableObject);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
