#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::DeckEdit {

class SceneCardSlotSet;
class UISceneCardSlot;

// A deck page's scene-card slots, one copied from the template for each slot of the set.
class UISceneCardSlotPanel : public engine::Component {
public:
    using SlotAction = std::function<void(int slotIndex)>;

    void InitWith(const SceneCardSlotSet& slotSet, SlotAction onTapped, SlotAction onLongPressed);
    void Redraw(const SceneCardSlotSet& slotSet);
    const std::vector<engine::Ref<UISceneCardSlot>>& Slots() const { return slots; }

    // Template.
    engine::Ref<UISceneCardSlot> slotTemplate;
    engine::Ref<engine::SceneObject> slotArea;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<UISceneCardSlot>> slots;
};

}  // namespace Zavel::Scenes::DeckEdit
