#pragma once

namespace Zavel::Scenes::DeckEdit::Prop {

// What the prop slots of a deck page ask of their view.
class IPropSlotPanelDelegate {
public:
    virtual ~IPropSlotPanelDelegate() = default;
    virtual void OnPropSlotTapped(int slotIndex) = 0;
    virtual void OnPropSlotLongPressed(int slotIndex) = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
