#pragma once

#include <array>
#include <cstddef>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class IPropSlotForSettingDelegate;
class PropSlotSetModel;
class PropUserModel;
class UIPropSlotForSetting;

// The prop setting view's three slots in a row: the first placed in the template, the others
// copied from it beside it.
class UIPropSlotPanelForSetting : public engine::Component {
public:
    static constexpr std::size_t SlotCount = 3;
    static constexpr float SlotPitch = 200.0f;

    // The delegate lives on an object above this panel's.
    void InitWith(IPropSlotForSettingDelegate* delegate);
    // A card with fewer slots shows the rest as closed; one with more shows the first three.
    void Redraw(const PropSlotSetModel& model, const PropUserModel& propUser);
    const std::array<engine::Ref<UIPropSlotForSetting>, SlotCount>& Slots() const { return slots; }

    // Template.
    engine::Ref<UIPropSlotForSetting> originalSlot;
    engine::Ref<engine::SceneObject> slotArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::array<engine::Ref<UIPropSlotForSetting>, SlotCount> slots;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
