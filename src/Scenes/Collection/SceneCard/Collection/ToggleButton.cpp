/*
 * A tap and a call to SetIsOn both end in apply, which brings the picture and the mark in line
 * with isOn. The tap alone goes on to the listeners.
 */
#include "Scenes/Collection/SceneCard/Collection/ToggleButton.h"

#include "Common/UIComponents/UIButton/UIButton.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::Collection::SceneCard::Collection {

void ToggleButton::OnCreate() {
    if (button) {
        // The button keeps this closure, so it holds a reference it can test once the toggle is
        // gone.
        engine::Ref<ToggleButton> self(this);
        button->SetOnClickAction([self] {
            if (!self) {
                return;
            }
            if (self->isToggleOnTap) {
                self->SetIsOn(!self->isOn);
            }
            // Announced after the flip, so listeners read the new state.
            self->onPressButton.Invoke(self.Get());
        });
    }
    apply();
}

void ToggleButton::SetIsOn(bool value) {
    isOn = value;
    apply();
}

void ToggleButton::apply() {
    if (onSprite && offSprite && buttonImage) {
        buttonImage->SetSprite(isOn ? onSprite : offSprite);
    }
    if (onImage) {
        onImage->Owner().SetActive(isOn);
    }
}

void ToggleButton::OnCloned(const engine::CloneMap& map) {
    onImage = map.Remap(onImage);
    buttonImage = map.Remap(buttonImage);
    button = map.Remap(button);
}

}  // namespace Zavel::Scenes::Collection::SceneCard::Collection
