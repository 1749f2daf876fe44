#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class IPropSlotPanelDelegate;
class PropSlotSetModel;
class PropUserModel;
class UIPropSlot;

// A deck page's three prop slots, each copied from the template.
class UIPropSlotPanel : public engine::Component {
public:
    static constexpr std::size_t SlotCount = 3;

    // The delegate lives on this panel's object or above it.
    void InitWith(IPropSlotPanelDelegate* delegator);
    // Slot i draws the model's slot i; a slot the model lacks is hidden, as on a deck whose
    // card did not come.
    void Redraw(const PropSlotSetModel& model, const PropUserModel& propUser);
    const std::array<engine::Ref<UIPropSlot>, SlotCount>& Slots() const { return slots; }

    // Template.
    engine::Ref<UIPropSlot> slotTemplate;
    engine::Ref<engine::SceneObject> slotArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::array<engine::Ref<UIPropSlot>, SlotCount> slots;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
