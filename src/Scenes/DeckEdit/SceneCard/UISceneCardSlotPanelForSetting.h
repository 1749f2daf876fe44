#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Common::Utility {
class LoadChecker;
}

namespace Zavel::Scenes::DeckEdit {

class SceneCardSlotSet;
class UISceneCardSlotForSetting;

// The scene-card view's slots: the first placed in the layout, each further one a copy of it
// moved right and down by the layout's distances.
class UISceneCardSlotPanelForSetting : public engine::Component {
public:
    using SlotAction = std::function<void(int slotIndex)>;

    // The first draw's pictures load under `checker`.
    void InitWith(const SceneCardSlotSet& slotSet, SlotAction onTapped, SlotAction onLongPressed,
                  SlotAction onRemoveButtonTapped, SlotAction onRaiseButtonTapped,
                  Zavel::Common::Utility::LoadChecker* checker);
    void Redraw(const SceneCardSlotSet& slotSet);
    const std::vector<engine::Ref<UISceneCardSlotForSetting>>& Slots() const { return slots; }

    // Template.
    engine::Ref<UISceneCardSlotForSetting> firstSlot;
    float slotDistanceVertical = 0;
    float slotDistanceHorizontal = 0;

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    std::vector<engine::Ref<UISceneCardSlotForSetting>> slots;
};

}  // namespace Zavel::Scenes::DeckEdit
