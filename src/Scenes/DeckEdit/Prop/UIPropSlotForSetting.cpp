/*
 * Ties one slot of the setting view to its delegate and draws it from a slot model. InitWith gives
 * the base slot its tap and long-press callbacks and each button its own action, and all of them
 * report to the same delegate with a slot index. Redraw lets the base draw first, then sets the
 * parts this class adds from two facts: whether there is a prop and whether the slot is locked.
 */
#include "Scenes/DeckEdit/Prop/UIPropSlotForSetting.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/DeckEdit/Prop/IPropSlotForSettingDelegate.h"
#include "Scenes/DeckEdit/Prop/PropSlotSetModel.h"
#include "Scenes/DeckEdit/Prop/UIPropSkillInfo.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::DeckEdit::Prop {

void UIPropSlotForSetting::InitWith(int index, IPropSlotForSettingDelegate* delegate) {
    UIPropSlot::InitWith(
        index, [delegate](int tapped) { delegate->OnPropSlotTapped(tapped); },
        [delegate](int held) { delegate->OnPropSlotLongPressed(held); });
    // A click action gets no argument, so the index is captured here; the delegate is held as a
    // plain pointer and must outlive these actions.
    enhanceButton->SetOnClickAction(
        [delegate, index] { delegate->OnSettingPropSlotEnhanceButtonTapped(index); });
    removeButton->SetOnClickAction(
        [delegate, index] { delegate->OnSettingPropSlotRemoveButtonTapped(index); });
}

void UIPropSlotForSetting::Redraw(const PropSlotModel& slot, const PropUserModel& propUser) {
    UIPropSlot::Redraw(slot, propUser);
    // Null for an empty slot; the name, the skills and both buttons follow from this pointer.
    const PropModel* prop = slot.IsEmpty ? nullptr : slot.Prop.get();
    nameText->SetText(prop ? prop->DisplayName() : "");
    if (prop) {
        propSkillInfo->Redraw(*prop);
    }
    lockInfo->SetActive(slot.IsLocked);
    unlockConditionText->SetText(slot.UnlockConditionText);
    propSkillInfo->Owner().SetActive(prop != nullptr);
    selectedObject->SetActive(!slot.IsLocked && slot.IsSelected);
    // A locked slot that holds a prop still shows its name and skills, but neither button.
    const bool editable = prop != nullptr && !slot.IsLocked;
    enhanceButton->Owner().SetActive(editable);
    removeButton->Owner().SetActive(editable);
}

void UIPropSlotForSetting::OnCloned(const engine::CloneMap& map) {
    UIPropSlot::OnCloned(map);
    nameText = map.Remap(nameText);
    selectedObject = map.Remap(selectedObject);
    lockInfo = map.Remap(lockInfo);
    unlockConditionText = map.Remap(unlockConditionText);
    propSkillInfo = map.Remap(propSkillInfo);
    enhanceButton = map.Remap(enhanceButton);
    removeButton = map.Remap(removeButton);
}

}  // namespace Zavel::Scenes::DeckEdit::Prop
