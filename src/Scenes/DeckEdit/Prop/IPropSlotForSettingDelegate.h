#pragma once

#include "Scenes/DeckEdit/Prop/IPropSlotPanelDelegate.h"

namespace Zavel::Scenes::DeckEdit::Prop {

// What the prop setting view's slots ask of it, beyond a tap and a hold.
class IPropSlotForSettingDelegate : public IPropSlotPanelDelegate {
public:
    virtual void OnSettingPropSlotEnhanceButtonTapped(int slotIndex) = 0;
    virtual void OnSettingPropSlotRemoveButtonTapped(int slotIndex) = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
