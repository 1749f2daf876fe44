/*
 * Gathers the toggles below its object once, listens to their presses and keeps the pressed one
 * on. A press goes through onPressToggleButton, which moves the selection and then invokes the
 * change event if the button differs from the former one. The SetToggleOn calls move the selection
 * without the event.
 */
#include "Scenes/Collection/SceneCard/Collection/RadioButton.h"

#include "Scenes/Collection/SceneCard/Collection/ToggleButton.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

void RadioButton::OnCreate() {
    ensureToggles();
}

const std::vector<engine::Ref<ToggleButton>>& RadioButton::Toggles() {
    ensureToggles();
    return toggleButtonList;
}

void RadioButton::ensureToggles() {
    if (isCollected) {
        return;
    }
    // Set before the walk, so each toggle gets one listener however often this is called.
    isCollected = true;
    engine::Ref<RadioButton> self(this);
    for (ToggleButton* toggle : Owner().GetComponentsInChildren<ToggleButton>(true)) {
        toggleButtonList.emplace_back(toggle);
        toggle->OnPressButton().AddListener([self](ToggleButton* pressed) {
            if (self) {
                self->onPressToggleButton(pressed);
            }
        });
    }
}

void RadioButton::onPressToggleButton(ToggleButton* button) {
    // Compared before SetToggleOn overwrites the selection; after it the two would be equal.
    const bool isChanged = button != selectedToggleButton.Get();
    SetToggleOn(button);
    if (isChanged) {
        onValueChanged.Invoke(button);
    }
}

void RadioButton::SetToggleOn(ToggleButton* button) {
    for (const auto& toggle : toggleButtonList) {
        if (toggle) {
            toggle->SetIsOn(toggle.Get() == button);
        }
    }
    selectedToggleButton = button;
}

void RadioButton::SetToggleOn(const std::string& id) {
    ensureToggles();
    for (const auto& toggle : toggleButtonList) {
        if (toggle && toggle->id == id) {
            SetToggleOn(toggle.Get());
            return;
        }
    }
}

void RadioButton::OnCloned(const engine::CloneMap& map) {
    // A copy listens to its own toggles.
    toggleButtonList.clear();
    // Makes the next ensureToggles add listeners that hold the copy.
    isCollected = false;
    selectedToggleButton = map.Remap(selectedToggleButton);
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
