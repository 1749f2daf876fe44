#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}
namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::DeckEdit::Prop {

class PropSlotModel;
class PropUserModel;
class UIPropInfo;

// One prop slot of a deck page: the prop it holds in its frame, or the empty or locked mark.
class UIPropSlot : public engine::Component {
public:
    using SlotAction = std::function<void(int slotIndex)>;

    // A tap and a hold of the slot report its index.
    void InitWith(int index, SlotAction onTapped, SlotAction onLongPressed);
    // The disabled mark, where the layout has one, on an open empty slot while the player
    // cannot equip props yet.
    virtual void Redraw(const PropSlotModel& slot, const PropUserModel& propUser);

    // Template.
    engine::Ref<Zavel::Common::UIComponents::UIButton> slotButton;
    engine::Ref<UIPropInfo> propInfo;
    engine::Ref<engine::SceneObject> emptyObject;
    engine::Ref<engine::SceneObject> lockObject;
    engine::Ref<engine::SceneObject> propObject;
    engine::Ref<engine::SceneObject> disableObject;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    int slotIndex = 0;
};

}  // namespace Zavel::Scenes::DeckEdit::Prop
