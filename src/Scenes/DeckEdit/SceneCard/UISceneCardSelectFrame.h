#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::DeckEdit {

// The mark of the selected scene-card slot: one look over a card, another over an empty slot.
class UISceneCardSelectFrame : public engine::Component {
public:
    void SetActive(bool isSelected, bool isEmptySlot);

    // Template.
    engine::Ref<engine::SceneObject> forCard;
    engine::Ref<engine::SceneObject> forEmpty;

protected:
    void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Zavel::Scenes::DeckEdit
